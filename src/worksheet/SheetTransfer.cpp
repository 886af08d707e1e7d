#include "worksheet/SheetTransfer.h"

#include <cstdint>
#include <cstring>

#include "base/Log.h"

const char* const kSheetWordKeys[3] = {"worksheet_name", "worksheet_date", "worksheet_answers"};

namespace {
constexpr uint32_t kFormat = 0x54534831;  // "TSH1"
// Far above any sheet (twenty questions of a few pictures), so damaged sizes stop early.
constexpr uint32_t kLargestCount = 1u << 28;

class Writer {
public:
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    void f32(float v) {
        uint32_t bits;
        static_assert(sizeof bits == sizeof v);
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    void text(const std::string& s) {
        u32(static_cast<uint32_t>(s.size()));
        out_ += s;
    }
    void size(eng::Size s) { f32(s.width), f32(s.height); }
    void picture(const eng::PixelPicture& p) {
        u32(static_cast<uint32_t>(p.width)), u32(static_cast<uint32_t>(p.height));
        out_.append(reinterpret_cast<const char*>(p.rgb.data()), p.rgb.size());
    }
    std::string& bytes() { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(const std::string& in) : in_(in) {}
    bool ok() const { return ok_; }
    uint32_t u32() {
        if (!have(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(in_[at_ + i])) << (8 * i);
        at_ += 4;
        return v;
    }
    float f32() {
        uint32_t bits = u32();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    uint32_t count() {
        uint32_t n = u32();
        if (n > kLargestCount) ok_ = false;
        return ok_ ? n : 0;
    }
    std::string text() {
        uint32_t n = count();
        if (!have(n)) return {};
        std::string s = in_.substr(at_, n);
        at_ += n;
        return s;
    }
    eng::Size size() {
        float w = f32();
        return eng::Size(w, f32());
    }
    eng::PixelPicture picture() {
        eng::PixelPicture p;
        uint32_t w = count(), h = count();
        const uint64_t bytes = uint64_t(w) * h * 3;
        if (!ok_ || bytes > kLargestCount || !have(static_cast<size_t>(bytes))) return {};
        p.width = static_cast<int>(w), p.height = static_cast<int>(h);
        p.rgb.assign(in_.begin() + static_cast<std::ptrdiff_t>(at_), in_.begin() + static_cast<std::ptrdiff_t>(at_ + bytes));
        at_ += static_cast<size_t>(bytes);
        return p;
    }
    bool atEnd() const { return at_ == in_.size(); }

private:
    bool have(size_t n) {
        if (!ok_ || in_.size() - at_ < n) ok_ = false;
        return ok_;
    }
    const std::string& in_;
    size_t at_ = 0;
    bool ok_ = true;
};
}  // namespace

std::string g_packSheet(const SheetTransfer& t) {
    Writer w;
    w.u32(kFormat);
    w.u32(t.layout.paper == PaperSize::Letter ? 1 : 0);
    w.u32(t.layout.answerKey ? 1 : 0);
    w.text(t.layout.madeBy);
    w.text(t.assetRoot);
    w.u32(static_cast<uint32_t>(t.words.size()));
    for (const auto& [key, text] : t.words) w.text(key), w.text(text);
    w.text(t.sheet.title);
    w.u32(static_cast<uint32_t>(t.sheet.questions.size()));
    for (const SheetQuestion& q : t.sheet.questions) {
        w.text(q.kind);
        w.text(q.prompt);
        w.u32(static_cast<uint32_t>(q.texts.size()));
        for (const SheetText& s : q.texts) {
            w.text(s.text);
            w.f32(s.box.origin.x), w.f32(s.box.origin.y), w.size(s.box.size);
            w.f32(s.fontSize);
            w.u32(static_cast<uint32_t>(s.color.r) | static_cast<uint32_t>(s.color.g) << 8 |
                  static_cast<uint32_t>(s.color.b) << 16);
            w.u32(static_cast<uint32_t>(s.align));
        }
        w.size(q.pictureSize);
        w.picture(q.picture);
        w.u32(static_cast<uint32_t>(q.options.size()));
        for (size_t i = 0; i < q.options.size(); ++i) {
            w.text(q.options[i]);
            w.picture(i < q.optionPictures.size() ? q.optionPictures[i] : eng::PixelPicture{});
            w.size(i < q.optionPictureSizes.size() ? q.optionPictureSizes[i] : eng::Size());
        }
        w.u32(static_cast<uint32_t>(q.rightIndex));
        w.u32(q.writesNumber ? 1 : 0);
    }
    return std::move(w.bytes());
}

std::optional<SheetTransfer> g_unpackSheet(const std::string& bytes) {
    Reader r(bytes);
    SheetTransfer t;
    if (r.u32() != kFormat) {
        eng::logError("a sheet handed to the PDF writer is not one");
        return std::nullopt;
    }
    t.layout.paper = r.u32() == 1 ? PaperSize::Letter : PaperSize::A4;
    t.layout.answerKey = r.u32() != 0;
    t.layout.madeBy = r.text();
    t.assetRoot = r.text();
    for (uint32_t i = 0, n = r.count(); i < n && r.ok(); ++i) {
        std::string key = r.text();
        t.words[key] = r.text();
    }
    t.sheet.title = r.text();
    for (uint32_t i = 0, n = r.count(); i < n && r.ok(); ++i) {
        SheetQuestion q;
        q.kind = r.text();
        q.prompt = r.text();
        for (uint32_t j = 0, texts = r.count(); j < texts && r.ok(); ++j) {
            SheetText s;
            s.text = r.text();
            const float x = r.f32(), y = r.f32();
            const eng::Size box = r.size();
            s.box = eng::Rect(x, y, box.width, box.height);
            s.fontSize = r.f32();
            const uint32_t rgb = r.u32();
            s.color = eng::Color3{static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb >> 16)};
            const uint32_t align = r.u32();
            s.align = align <= static_cast<uint32_t>(eng::TextAlign::Right) ? static_cast<eng::TextAlign>(align)
                                                                            : eng::TextAlign::Center;
            q.texts.push_back(std::move(s));
        }
        q.pictureSize = r.size();
        q.picture = r.picture();
        for (uint32_t j = 0, options = r.count(); j < options && r.ok(); ++j) {
            q.options.push_back(r.text());
            q.optionPictures.push_back(r.picture());
            q.optionPictureSizes.push_back(r.size());
        }
        q.rightIndex = static_cast<int>(r.u32());
        q.writesNumber = r.u32() != 0;
        t.sheet.questions.push_back(std::move(q));
    }
    if (!r.ok() || !r.atEnd()) {
        eng::logError("a sheet handed to the PDF writer is cut short or damaged");
        return std::nullopt;
    }
    return t;
}
