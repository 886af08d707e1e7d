// Loaded pictures by asset name. Without a drawing device (pure logic tests) it still
// knows the size of PNG files, read from their header, so layouts come out the same.
#pragma once
#include <map>
#include <string>

#include "backend/RenderDevice.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();
    void setDevice(RenderDevice* device);
    RenderDevice* device() const { return device_; }

    // The texture of an asset picture; id 0 and size 0 when it cannot be loaded
    // (reported once as a missing asset).
    TextureInfo get(const std::string& assetName);
    bool has(const std::string& assetName);
    void clear();

private:
    RenderDevice* device_ = nullptr;
    std::map<std::string, TextureInfo> textures_;
};

// Width and height from a PNG or JPEG header, or false.
bool readImageSize(const std::string& path, int& width, int& height);

}  // namespace eng
