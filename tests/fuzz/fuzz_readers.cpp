// Feeds arbitrary bytes to every reader of outside input in the engine: the property-list
// reader (string dictionary, sheets, puzzles, particles), the settings file parser, the
// bitmap-font reader and the character map of a font file. None may crash, hang or read
// out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Log.h"
#include "resources/BitmapFont.h"
#include "resources/FontCoverage.h"
#include "resources/PropertyList.h"
#include "resources/SpriteFrameCache.h"
#include "storage/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    if (auto v = eng::parsePlist(text)) {
        // Walk what came back the way the sheet reader does.
        if (const eng::PlistValue* frames = v->find("frames"))
            for (auto& [name, f] : frames->asDict())
                if (const eng::PlistValue* r = f.find("frame")) eng::parseRectText(r->asString());
    }
    // What the settings reader keeps (repaired or not, of a whole file or the good lines of
    // one cut short) must come back unchanged once saved.
    const eng::Settings::Reading reading = eng::Settings::read(text);
    using Kind = eng::Settings::Reading::Kind;
    if (reading.kind == Kind::Whole || reading.kind == Kind::CutShort)
        if (eng::Settings::parse(eng::Settings::serialize(reading.values)) != reading.values) __builtin_trap();
    eng::parseBitmapFont(text, "fuzz.fnt");
    const eng::FontCoverage coverage = eng::FontCoverage::read(text);
    for (char32_t c : eng::decodeUtf8(text)) (void)coverage.covers(c);
    return 0;
}
