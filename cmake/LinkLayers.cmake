# Layers the linker enforces. A library's include check (tests/layers/check_layers.py) only
# sees #include lines; a call declared by hand, or through a header of a folder that may be
# included, would still link in the whole program, where every library is present. So each
# library is also linked alone, every one of its objects (whole archive), with only the
# libraries it declares: a call into any other library is an undefined reference, and the
# build stops there.
#
#   tamu_link_check(LIBRARY)   the executable LIBRARY_links_alone, built with everything

set(TAMU_LINK_CHECK_MAIN ${CMAKE_CURRENT_LIST_DIR}/link_check_main.cpp CACHE INTERNAL
  "the empty program each library is linked alone into")

function(tamu_link_check library)
  set(check ${library}_links_alone)
  add_executable(${check} ${TAMU_LINK_CHECK_MAIN})
  target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  target_link_options(${check} PRIVATE -Wl,--no-undefined)
endfunction()

# The game's folders are linked whole everywhere (their question classes register
# themselves from static objects). CMake knows how on Linux; for the browser's linker
# (wasm-ld, through emcc) it is told here.
if(EMSCRIPTEN AND NOT CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED)
  set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endif()
