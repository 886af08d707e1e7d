// Writes the plural category of every count 0-1000 in each of the game's languages, as the
// JavaScript engine's Intl.PluralRules gives it (node and Chromium carry the same CLDR
// data), "language<TAB>count<TAB>category" a line. The desktop's ICU is tested against it
// (tests/unit/PluralRulesTest.cpp).
//   node tools/text/plural_table.mjs > tests/data/plural_categories.tsv
const languages = ["en", "es", "fr", "de", "pt-BR", "zh"];
const lines = [];
for (const language of languages) {
  const rules = new Intl.PluralRules(language);
  for (let n = 0; n <= 1000; ++n) lines.push(`${language}\t${n}\t${rules.select(n)}`);
}
process.stdout.write(lines.join("\n") + "\n");
