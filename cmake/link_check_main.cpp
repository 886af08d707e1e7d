// The program a library is linked alone into (cmake/LinkLayers.cmake): it is never run,
// it exists so the linker resolves every call the library makes.
int main() { return 0; }
