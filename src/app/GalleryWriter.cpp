#include "app/GalleryWriter.h"

#include <iostream>

int g_writeGallery(AppDelegate& app, const ShotFunction& shot, const std::string& directory) {
    std::cerr << "tamu: the gallery has no question classes yet\n";
    return 1;
}
