/*
 * Keeps one entry per asset name, holding its texture, its count of holds and whether it is
 * decoded or waiting. A request either decodes at once or, while decoding is deferred, reads the
 * size from the file header and puts the name in a queue that decodeQueued works through later.
 * Dropping a hold only lowers the count; releaseUnused frees the texture. The queue stores names,
 * not entries, so a queued name counts only while its entry still says it is queued.
 */
#include "resources/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/Log.h"
#include "resources/Assets.h"

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache c;
    return c;
}

void TextureCache::setDevice(RenderDevice* device) {
    // Must come before the new device is stored, so that texture ids go back to the device that
    // made them.
    clear();
    device_ = device;
}

void TextureCache::clear() {
    // Holds stay: a held picture is decoded again the next time it is asked for.
    for (auto& [name, e] : textures_) {
        if (device_ && e.info.id) device_->releaseTexture(e.info.id);
        e.info = {};
        e.loaded = false;
        e.queued = false;
    }
    queue_.clear();
    std::erase_if(textures_, [](const auto& kv) { return kv.second.holds == 0; });
}

void TextureCache::hold(const std::string& assetName) {
    if (!assetName.empty()) ++textures_[assetName].holds;
}

void TextureCache::drop(const std::string& assetName) {
    auto it = textures_.find(assetName);
    if (it != textures_.end() && it->second.holds > 0) --it->second.holds;
}

// Entries still waiting to be decoded go too, but are not counted; their names stay in the queue,
// where decodeQueued skips them.
int TextureCache::releaseUnused() {
    int released = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.holds > 0) {
            ++it;
            continue;
        }
        if (device_ && it->second.info.id) {
            device_->releaseTexture(it->second.info.id);
            ++released;
        }
        it = textures_.erase(it);
    }
    return released;
}

size_t TextureCache::decodedBytes() const {
    size_t bytes = 0;
    for (auto& [name, e] : textures_)
        if (e.info.id) bytes += size_t(e.info.width) * size_t(e.info.height) * 4;
    return bytes;
}

std::vector<std::string> TextureCache::decodedNames() const {
    std::vector<std::string> names;
    for (auto& [name, e] : textures_)
        if (e.info.id) names.push_back(name);
    return names;
}

std::string TextureCache::nameOf(int textureId) const {
    for (auto& [name, e] : textures_)
        if (textureId && e.info.id == textureId) return name;
    return "";
}

TextureHold::TextureHold(std::string assetName) : name_(std::move(assetName)) {
    TextureCache::instance().hold(name_);
    TextureCache::instance().get(name_);
}

TextureHold::~TextureHold() {
    if (!name_.empty()) TextureCache::instance().drop(name_);
}

// Looked up afresh on each call, so a picture decoded after the hold was made shows its real id.
TextureInfo TextureHold::info() const { return name_.empty() ? TextureInfo{} : TextureCache::instance().get(name_); }

bool TextureCache::has(const std::string& assetName) { return Assets::exists(assetName); }

bool TextureCache::hasQueued() const {
    for (const std::string& name : queue_) {
        auto it = textures_.find(name);
        if (it != textures_.end() && it->second.queued) return true;
    }
    return false;
}

size_t TextureCache::decodeQueued(size_t pixels) {
    size_t used = 0, next = 0;
    for (; next < queue_.size(); ++next) {
        auto it = textures_.find(queue_[next]);
        if (it == textures_.end() || !it->second.queued) continue;  // let go of before it was decoded
        size_t size = size_t(std::max(0, it->second.info.width)) * size_t(std::max(0, it->second.info.height));
        // With a limit of 2097152, two 1024 x 1024 pictures fit exactly and a third waits. Testing
        // used first lets a picture larger than the limit through, so the queue cannot get stuck.
        if (used > 0 && used + size > pixels) break;
        it->second.queued = false;
        decode(it->first);
        used += size;
    }
    queue_.erase(queue_.begin(), queue_.begin() + long(next));
    size_t left = 0;
    for (const std::string& name : queue_) {
        auto it = textures_.find(name);
        if (it != textures_.end() && it->second.queued) ++left;
    }
    return left;
}

TextureInfo TextureCache::get(const std::string& assetName) {
    Entry& entry = textures_[assetName];
    // A failed load also counts as loaded, so it is not tried or reported again while its entry
    // lasts.
    if (entry.loaded || entry.queued) return entry.info;
    if (deferring_ > 0 && device_ && Assets::exists(assetName)) {
        readImageSize(Assets::fullPath(assetName), entry.info.width, entry.info.height);
        entry.queued = true;
        queue_.push_back(assetName);
        return entry.info;
    }
    return decode(assetName);
}

TextureInfo TextureCache::decode(const std::string& assetName) {
    Entry& entry = textures_[assetName];
    TextureInfo info;
    if (!Assets::exists(assetName)) {
        reportMissingAsset("picture", assetName);
    } else if (device_) {
        info = device_->loadTexture(Assets::fullPath(assetName));
        if (!info.id) logError("cannot decode picture \"" + assetName + "\"");
    } else {
        readImageSize(Assets::fullPath(assetName), info.width, info.height);
    }
    entry.info = info;
    entry.loaded = true;
    return info;
}

bool readImageSize(const std::string& path, int& width, int& height) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // A PNG's size is in its first 24 bytes; a JPEG's frame header may come later.
    std::vector<unsigned char> b(24);
    size_t n = std::fread(b.data(), 1, b.size(), f);
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xD8) {
        // The rest is appended to the 24 bytes already read, up to 64 KB in all.
        b.resize(64 * 1024);
        n += std::fread(b.data() + n, 1, b.size() - n, f);
    }
    std::fclose(f);
    b.resize(n);
    if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        // Big-endian: bytes 0, 0, 4, 0 give 1024.
        width = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
        height = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
        return true;
    }
    // JPEG: walk the segments to a start-of-frame marker.
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        size_t p = 2;
        // Keeps the furthest read, b[p + 8], inside the buffer.
        while (p + 9 < n) {
            if (b[p] != 0xFF) { ++p; continue; }
            unsigned char m = b[p + 1];
            size_t len = (size_t(b[p + 2]) << 8) | b[p + 3];
            // C4, C8 and CC lie in the same range but are not frame headers, so they are left out.
            if ((m >= 0xC0 && m <= 0xC3) || (m >= 0xC5 && m <= 0xC7) || (m >= 0xC9 && m <= 0xCB) || (m >= 0xCD && m <= 0xCF)) {
                height = (b[p + 5] << 8) | b[p + 6];
                width = (b[p + 7] << 8) | b[p + 8];
                return true;
            }
            // The length includes its own two bytes but not the marker's: a segment at 2 with
            // length 16 leads to 20.
            p += 2 + len;
        }
    }
    return false;
}

}  // namespace eng
