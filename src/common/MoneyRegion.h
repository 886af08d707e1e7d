// The money a child counts: the coins and notes of one region and its way of writing a
// price. The region is a setting of the whole game (US dollars and cents unless the
// language chosen says otherwise); amounts are whole cents (pence, euro cents, centavos,
// fen).
#pragma once
#include <string>
#include <vector>

enum class MoneyRegion { UnitedStates, Euro, Britain, China, Brazil };

MoneyRegion g_moneyRegion();
void g_setMoneyRegion(MoneyRegion region);

// "us", "eu", "gb", "cn", "br": the region's part of the coin pictures' names.
const char* g_moneyRegionTag(MoneyRegion region);

// The values of the region's coins and notes, smallest first.
const std::vector<int>& g_moneyPieces(MoneyRegion region);
// What a child pays with in a shop (one dollar, one euro, one pound, five yuan, one real).
int g_payingPiece(MoneyRegion region);
// The smallest step prices of the region move in (the US and Europe 1, China 10 fen).
int g_priceStep(MoneyRegion region);

// A price written the local way: 47 -> "47¢", "0,47 €", "47p", "¥0.47", "R$ 0,47";
// 125 -> "$1.25", "1,25 €", "£1.25", "¥1.25", "R$ 1,25".
std::string g_formatMoney(int cents, MoneyRegion region);
