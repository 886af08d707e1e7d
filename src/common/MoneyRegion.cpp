#include "common/MoneyRegion.h"

#include <cstdio>

namespace {
MoneyRegion gRegion = MoneyRegion::UnitedStates;
}

MoneyRegion g_moneyRegion() { return gRegion; }

void g_setMoneyRegion(MoneyRegion region) { gRegion = region; }

const char* g_moneyRegionTag(MoneyRegion region) {
    switch (region) {
        case MoneyRegion::Euro: return "eu";
        case MoneyRegion::Britain: return "gb";
        case MoneyRegion::China: return "cn";
        case MoneyRegion::Brazil: return "br";
        default: return "us";
    }
}

const std::vector<int>& g_moneyPieces(MoneyRegion region) {
    static const std::vector<int> us{1, 5, 10, 25, 100}, euro{1, 2, 5, 10, 20, 50, 100, 200},
        china{10, 50, 100, 500}, brazil{5, 10, 25, 50, 100};
    switch (region) {
        case MoneyRegion::Euro:
        case MoneyRegion::Britain: return euro;
        case MoneyRegion::China: return china;
        case MoneyRegion::Brazil: return brazil;
        default: return us;
    }
}

int g_payingPiece(MoneyRegion region) { return region == MoneyRegion::China ? 500 : 100; }

int g_priceStep(MoneyRegion region) { return region == MoneyRegion::China ? 10 : 1; }

namespace {
// As a Chinese primary class writes (and says) a price: "2元", "2元5角", "5角", "3分".
std::string chineseMoney(int fen) {
    std::string text;
    if (fen >= 100) text += std::to_string(fen / 100) + "\u5143";           // 元
    if (fen % 100 >= 10) text += std::to_string(fen % 100 / 10) + "\u89d2";  // 角
    if (fen % 10) text += std::to_string(fen % 10) + "\u5206";               // 分
    return text.empty() ? "0\u5143" : text;
}
}  // namespace

std::string g_formatMoney(int cents, MoneyRegion region) {
    char text[32];
    const int whole = cents / 100, part = cents % 100;
    switch (region) {
        case MoneyRegion::Euro: std::snprintf(text, sizeof text, "%d,%02d \u20ac", whole, part); break;
        case MoneyRegion::Britain:
            if (cents < 100) std::snprintf(text, sizeof text, "%dp", cents);
            else std::snprintf(text, sizeof text, "\u00a3%d.%02d", whole, part);
            break;
        case MoneyRegion::China: return chineseMoney(cents);
        case MoneyRegion::Brazil: std::snprintf(text, sizeof text, "R$ %d,%02d", whole, part); break;
        default:
            if (cents < 100) std::snprintf(text, sizeof text, "%d\u00a2", cents);
            else std::snprintf(text, sizeof text, "$%d.%02d", whole, part);
            break;
    }
    return text;
}

std::string g_formatWholeMoney(int units, MoneyRegion region) {
    const std::string number = std::to_string(units);
    switch (region) {
        case MoneyRegion::Euro: return number + " \u20ac";
        case MoneyRegion::Britain: return "\u00a3" + number;
        case MoneyRegion::China: return number + "\u5143";
        case MoneyRegion::Brazil: return "R$ " + number;
        default: return "$" + number;
    }
}
