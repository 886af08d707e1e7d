// A download in the browser: the bytes become a Blob behind a temporary link that is
// clicked once, so the browser saves the file under the given name.
#include <emscripten.h>

#include "storage/UserDownload.h"

namespace {
// clang-format off
EM_JS(int, tamu_offer_download, (const char* name, const char* data, int size, const char* type), {
    try {
        var bytes = HEAPU8.slice(data, data + size);
        var url = URL.createObjectURL(new Blob([bytes], {type: UTF8ToString(type)}));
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
// clang-format on
}  // namespace

namespace eng {

bool downloadsOffered() { return true; }

bool offerDownload(const std::string& fileName, const std::string& contents, const std::string& mimeType) {
    return tamu_offer_download(fileName.c_str(), contents.data(), static_cast<int>(contents.size()),
                               mimeType.c_str()) != 0;
}

}  // namespace eng
