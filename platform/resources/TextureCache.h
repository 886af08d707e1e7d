// Loaded pictures by asset name. Without a drawing device (pure logic tests) it still
// knows the size of PNG files, read from their header, so layouts come out the same.
//
// What shows a picture holds it (TextureHold: sprites, labels, particle systems), and a
// picture is decoded when its first holder is made - while a screen is built, in its
// loading scene or before its transition, never on a frame in the middle of play. When a
// screen is gone the director lets go of every picture nobody holds any more.
//
// A loading scene builds the next screen under DeferDecoding: its pictures are then only
// noted (their size read from the file's header, so layouts come out the same) and the
// director decodes them over two frames, a sheet page's worth in the frame that built the
// screen and the rest in the one that shows it - so no frame does all of it. A screen that
// comes through a fade is built the same way, and its pictures are decoded at the fade's
// darkest point, once the old screen is gone: the two screens' pictures are never held
// together (the quiz's sheets and the chapter list's background were 5 MB at once).
#pragma once
#include <map>
#include <string>
#include <vector>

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

    void hold(const std::string& assetName);
    void drop(const std::string& assetName);
    // Frees the decoded pictures that nothing holds; returns how many.
    int releaseUnused();
    // Pixels decoded now, in bytes (four a pixel), and the pictures they belong to.
    size_t decodedBytes() const;
    std::vector<std::string> decodedNames() const;
    // The asset name of a decoded picture's texture id ("" for text and unknown ids).
    std::string nameOf(int textureId) const;

    // While one lives, pictures asked for are noted to be decoded later (decodeQueued);
    // until then they have their size and texture id 0, so they are not drawn.
    class DeferDecoding {
    public:
        DeferDecoding() { ++instance().deferring_; }
        ~DeferDecoding() { --instance().deferring_; }
        DeferDecoding(const DeferDecoding&) = delete;
        DeferDecoding& operator=(const DeferDecoding&) = delete;
    };
    // Pictures noted under DeferDecoding, still held and not yet decoded.
    bool hasQueued() const;
    // Decodes queued pictures in the order they were asked for, until the next one would
    // take the pixels decoded now past `pixels` (one is always decoded); returns how many
    // are still queued.
    size_t decodeQueued(size_t pixels);

private:
    struct Entry {
        TextureInfo info;
        bool loaded = false;
        bool queued = false;  // noted under DeferDecoding, decoded by decodeQueued
        int holds = 0;
    };
    TextureInfo decode(const std::string& assetName);

    RenderDevice* device_ = nullptr;
    std::map<std::string, Entry> textures_;
    std::vector<std::string> queue_;  // asked for under DeferDecoding, oldest first
    int deferring_ = 0;
};

// A hold on one cached picture, decoding it when made; copies hold it too.
class TextureHold {
public:
    TextureHold() = default;
    explicit TextureHold(std::string assetName);
    TextureHold(const TextureHold& o) : TextureHold(o.name_) {}
    TextureHold(TextureHold&& o) noexcept : name_(std::move(o.name_)) { o.name_.clear(); }
    TextureHold& operator=(TextureHold o) noexcept {
        std::swap(name_, o.name_);
        return *this;
    }
    ~TextureHold();

    const std::string& name() const { return name_; }
    TextureInfo info() const;

private:
    std::string name_;
};

// Width and height from a PNG or JPEG header, or false.
bool readImageSize(const std::string& path, int& width, int& height);

}  // namespace eng
