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

// A price written the local way: 47 -> "47¢", "0,47 €", "47p", "R$ 0,47", and in China
// 50 -> "5角"; 125 -> "$1.25", "1,25 €", "£1.25", "R$ 1,25", and 150 -> "1元5角" (yuan and
// jiao, as Chinese children write prices and say them).
std::string g_formatMoney(int cents, MoneyRegion region);

// A price in whole dollars (euros, pounds, yuan, reais), as a shop's tag writes it:
// "$2", "2 €", "£2", "2元", "R$ 2".
std::string g_formatWholeMoney(int units, MoneyRegion region);
