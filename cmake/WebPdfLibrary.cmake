# libharu (the PDF library) and the zlib it compresses pages with, compiled into the
# browser build from Debian's sources of the versions the desktop links
# (tools/web/fetch_pdf_sources.sh), so both builds write the same PDF. Pictures reach the
# library decoded, so it is built without its PNG reader. Defines the target `hpdf`.
set(TAMU_PDF_SOURCES ${PROJECT_SOURCE_DIR}/.deps CACHE PATH "where libharu/ and zlib/ are unpacked")
if(NOT EXISTS ${TAMU_PDF_SOURCES}/libharu/src/hpdf_doc.c OR NOT EXISTS ${TAMU_PDF_SOURCES}/zlib/deflate.c)
  message(FATAL_ERROR "libharu's or zlib's source is missing in ${TAMU_PDF_SOURCES}: run tools/web/fetch_pdf_sources.sh")
endif()

set(ZLIB_DIR ${TAMU_PDF_SOURCES}/zlib)
# Compression only: the library never reads a compressed stream or a gzip file.
add_library(pdf_zlib STATIC ${ZLIB_DIR}/adler32.c ${ZLIB_DIR}/crc32.c ${ZLIB_DIR}/deflate.c
  ${ZLIB_DIR}/trees.c ${ZLIB_DIR}/zutil.c)
target_include_directories(pdf_zlib SYSTEM PUBLIC ${ZLIB_DIR})
target_compile_options(pdf_zlib PRIVATE -w -Os)

set(HARU_DIR ${TAMU_PDF_SOURCES}/libharu)
file(GLOB haru_sources ${HARU_DIR}/src/*.c)
add_library(hpdf STATIC ${haru_sources})
target_include_directories(hpdf SYSTEM PUBLIC ${HARU_DIR}/include)
target_compile_definitions(hpdf PUBLIC LIBHPDF_HAVE_NOPNGLIB HPDF_NOPNGLIB)
target_compile_options(hpdf PRIVATE -w -Os)
target_link_libraries(hpdf PUBLIC pdf_zlib)
