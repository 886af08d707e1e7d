#include "speech/VoiceFetch.h"

#include "resources/Assets.h"
#include "system/AssetPacks.h"

void g_fetchVoice(const std::string& code) {
    if (!eng::assetPacksArriveLater()) return;
    const std::string folder = eng::Assets::fullPath("voice/" + code);
    if (folder.empty() || eng::Assets::exists("voice/" + code + "/say_right_1.mp3")) return;
    eng::fetchAssetPack("voice-" + code + ".pack", folder);
}
