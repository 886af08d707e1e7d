// A download in the browser: the bytes, gathered outside the wasm heap, become a Blob
// behind a temporary link that is clicked once, so the browser saves the file under the
// given name.
#include <emscripten.h>

#include "storage/UserDownload.h"

namespace {
// clang-format off
// The pieces of a download being gathered, as copies outside the wasm heap.
EM_JS(void, tamu_download_begin, (), { Module.tamuDownloadParts = []; });
EM_JS(int, tamu_download_append, (const char* data, int size), {
    if (!Module.tamuDownloadParts) return 0;
    try {
        Module.tamuDownloadParts.push(HEAPU8.slice(data, data + size));
        return 1;
    } catch (e) {
        err("tamu: download failed: " + e);
        return 0;
    }
});
EM_JS(int, tamu_download_finish, (const char* name, const char* type), {
    var parts = Module.tamuDownloadParts;
    Module.tamuDownloadParts = null;
    if (!parts) return 0;
    try {
        var url = URL.createObjectURL(new Blob(parts, {type: UTF8ToString(type)}));
        var link = document.createElement("a");
        link.href = url;
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
        return 1;
    } catch (e) {
        err("tamu: download failed: " + e);
        return 0;
    }
});
EM_JS(void, tamu_download_abandon, (), { Module.tamuDownloadParts = null; });
// clang-format on
}  // namespace

namespace eng {

bool downloadsOffered() { return true; }

// A whole file is a download of one piece.
bool offerDownload(const std::string& fileName, const std::string& contents, const std::string& mimeType) {
    tamu_download_begin();
    if (tamu_download_append(contents.data(), static_cast<int>(contents.size())) == 0) {
        tamu_download_abandon();
        return false;
    }
    return tamu_download_finish(fileName.c_str(), mimeType.c_str()) != 0;
}

bool beginDownload() {
    tamu_download_begin();
    return true;
}

bool appendToDownload(const std::string& bytes) {
    return tamu_download_append(bytes.data(), static_cast<int>(bytes.size())) != 0;
}

bool finishDownload(const std::string& fileName, const std::string& mimeType) {
    return tamu_download_finish(fileName.c_str(), mimeType.c_str()) != 0;
}

void abandonDownload() { tamu_download_abandon(); }

}  // namespace eng
