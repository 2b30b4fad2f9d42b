// Glyph numbering: the single-byte map, the "$" markup triples, the
// Shift-JIS table, and the text walk that drawing and measuring share.
#include <cstring>

#include "core/text/text.hpp"

// Indexed by first byte x 256 + second byte and shared by all three fonts. 0 means no entry, which
// is free for that use because glyph 0 is the one-byte "a".
int twoByteGlyphTable[65536];

namespace {

BitmapFont fonts[3];

// Glyphs 0..154 in order (160 bytes); glyphs 115-119 are the five two-byte characters
// 【 】 ％ ◆ …, the others one byte each. From glyph 75 on the letters stand
// for the accented glyphs that the markup reaches.
const char GLYPH_CHARACTERS[] =
    "abcdefghijklmnopqrstuvwxyz.,':!?ABCDEFGHIJKLMNOPQRSTUVWXYZ _-&()0123456789/"
    "CcB!?IiIiIiiAaAaaAaaEeEeEenOooOOooUuuuUu"
    "\x81\x79\x81\x7A\x81\x93\x81\x9F\x81\x63"
    "<>+*=@#${}[]^~|\\UlLeEaAsSnNcCzZzZ  ";
// The loader takes two bytes from the list for these five glyphs and one byte for the rest.
constexpr int FIRST_TWO_BYTE_GLYPH = 115;
constexpr int LAST_TWO_BYTE_GLYPH = 119;
constexpr int LISTED_GLYPHS = LISTED_SINGLE_BYTE_GLYPHS;  // 155-159 have no character

// The Japanese glyphs from 160 on, two bytes each.
const char JAPANESE_CHARACTERS[] =
    // ァアィイいウうえエオカかガがきキクくグケけゲこコゴサさザシしジス
    "\x83\x40\x83\x41\x83\x42\x83\x43\x82\xA2\x83\x45\x82\xA4\x82\xA6\x83\x47\x83\x49\x83\x4A\x82\xA9\x83\x4B\x82\xAA\x82\xAB\x83\x4C"
    "\x83\x4E\x82\xAD\x83\x4F\x83\x50\x82\xAF\x83\x51\x82\xB1\x83\x52\x83\x53\x83\x54\x82\xB3\x83\x55\x83\x56\x82\xB5\x83\x57\x83\x58"
    // すズセせゾタたダだッっテてデでトとドどなにニネのはハバパフブプヘ
    "\x82\xB7\x83\x59\x83\x5A\x82\xB9\x83\x5D\x83\x5E\x82\xBD\x83\x5F\x82\xBE\x83\x62\x82\xC1\x83\x65\x82\xC4\x83\x66\x82\xC5\x83\x67"
    "\x82\xC6\x83\x68\x82\xC7\x82\xC8\x82\xC9\x83\x6A\x83\x6C\x82\xCC\x82\xCD\x83\x6E\x83\x6F\x83\x70\x83\x74\x83\x75\x83\x76\x83\x77"
    // ボポマまムメモャやュョよラらリりルるレロろをンんー？、。以易一音
    "\x83\x7B\x83\x7C\x83\x7D\x82\xDC\x83\x80\x83\x81\x83\x82\x83\x83\x82\xE2\x83\x85\x83\x87\x82\xE6\x83\x89\x82\xE7\x83\x8A\x82\xE8"
    "\x83\x8B\x82\xE9\x83\x8C\x83\x8D\x82\xEB\x82\xF0\x83\x93\x82\xF1\x81\x5B\x81\x48\x81\x41\x81\x42\x88\xC8\x88\xD5\x88\xEA\x89\xB9"
    // 可家果稼花画解回界開外各殻間関基機係計撃決兼現言限語効向更鋼降項
    "\x89\xC2\x89\xC6\x89\xCA\x89\xD2\x89\xD4\x89\xE6\x89\xF0\x89\xF1\x8A\x45\x8A\x4A\x8A\x4F\x8A\x65\x8A\x6B\x8A\xD4\x8A\xD6\x8A\xEE"
    "\x8B\x40\x8C\x57\x8C\x76\x8C\x82\x8C\x88\x8C\x93\x8C\xBB\x8C\xBE\x8C\xC0\x8C\xEA\x8C\xF8\x8C\xFC\x8D\x58\x8D\x7C\x8D\x7E\x8D\x80"
    // 高国昆再最採細在作残使始時示自失実射者車取種収終集出初所書除詳上
    "\x8D\x82\x8D\x91\x8D\xA9\x8D\xC4\x8D\xC5\x8D\xCC\x8D\xD7\x8D\xDD\x8D\xEC\x8E\x63\x8E\x67\x8E\x6E\x8E\x9E\x8E\xA6\x8E\xA9\x8E\xB8"
    "\x8E\xC0\x8E\xCB\x8E\xD2\x8E\xD4\x8E\xE6\x8E\xED\x8E\xFB\x8F\x49\x8F\x57\x8F\x6F\x8F\x89\x8F\x8A\x8F\x91\x8F\x9C\x8F\xDA\x8F\xE3"
    // 場状心振数性生斉績切接設占戦選前掃操装速続存体態替台択単探地中虫
    "\x8F\xEA\x8F\xF3\x90\x53\x90\x55\x90\x94\x90\xAB\x90\xB6\x90\xC4\x90\xD1\x90\xD8\x90\xDA\x90\xDD\x90\xE8\x90\xED\x91\x49\x91\x4F"
    "\x91\x7C\x91\x80\x91\x95\x91\xAC\x91\xB1\x91\xB6\x91\xCC\x91\xD4\x91\xD6\x91\xE4\x91\xF0\x92\x50\x92\x54\x92\x6E\x92\x86\x92\x8E"
    // 超直墜定填転度働動得難日能敗倍剥発表分変保放方砲本無面目戻用率了
    "\x92\xB4\x92\xBC\x92\xC4\x92\xE8\x93\x55\x93\x5D\x93\x78\x93\xAD\x93\xAE\x93\xBE\x93\xEF\x93\xFA\x94\x5C\x94\x73\x94\x7B\x94\x8D"
    "\x94\xAD\x95\x5C\x95\xAA\x95\xCF\x95\xDB\x95\xFA\x95\xFB\x96\x43\x96\x7B\x96\xB3\x96\xCA\x96\xDA\x96\xDF\x97\x70\x97\xA6\x97\xB9"
    // 量挑み像処理大影響縦推奨近値も記適拡大横位置全描補間法式そ秒警告
    "\x97\xCA\x92\xA7\x82\xDD\x91\x9C\x8F\x88\x97\x9D\x91\xE5\x89\x65\x8B\xBF\x8F\x63\x90\x84\x8F\xA7\x8B\xDF\x92\x6C\x82\xE0\x8B\x4C"
    "\x93\x4B\x8A\x67\x91\xE5\x89\xA1\x88\xCA\x92\x75\x91\x53\x95\x60\x95\xE2\x8A\xD4\x96\x40\x8E\xAE\x82\xBB\x95\x62\x8C\x78\x8D\x90"
    // 況参考録登れ問題あめ公非下左右落ち判互換正確合ォ新垂同期有購入毎
    "\x8B\xB5\x8E\x51\x8D\x6C\x98\x5E\x93\x6F\x82\xEA\x96\xE2\x91\xE8\x82\xA0\x82\xDF\x8C\xF6\x94\xF1\x89\xBA\x8D\xB6\x89\x45\x97\x8E"
    "\x82\xBF\x94\xBB\x8C\xDD\x8A\xB7\x90\xB3\x8A\x6D\x8D\x87\x83\x48\x90\x56\x90\x82\x93\xAF\x8A\xFA\x97\x4C\x8D\x77\x93\xFC\x96\x88"
    // 必要入力編説文是ご読
    "\x95\x4B\x97\x76\x93\xFC\x97\xCD\x95\xD2\x90\xE0\x95\xB6\x90\xA5\x82\xB2\x93\xC7"
    ;
constexpr int JAPANESE_GLYPH_COUNT = LISTED_JAPANESE_GLYPHS;
// Two bytes per glyph plus the terminator. It stops the build when the list and the glyph count
// drift apart, which would send the loader past the end or leave glyphs out.
static_assert(sizeof(JAPANESE_CHARACTERS) == 2 * JAPANESE_GLYPH_COUNT + 1);
// 150 one-byte glyphs and 5 two-byte ones make 160 bytes. A byte added or lost would shift the
// character of every glyph after it.
static_assert(sizeof(GLYPH_CHARACTERS) == 160 + 1);

// What follows a "$" in a text: the letter, then its mark. "$a:" finds base "a" with mark ":" and
// gives glyph 93.
struct MarkupTriple {
    char base;
    char mark;
    int glyph;
};

// Marks: "{" acute, "}" grave, "^" circumflex, ":" diaeresis, "~" tilde,
// ";" cedilla or ogonek (and the inverted "!" and "?", the sharp s on "B"),
// "/" stroke, "." dot above.
constexpr MarkupTriple MARKUP[] = {
    {'C', ';', 75},  {'c', ';', 76},  {'B', ';', 77},  {'!', ';', 78},  {'?', ';', 79},  {'I', '{', 80},
    {'i', '{', 81},  {'I', '^', 82},  {'i', '^', 83},  {'I', ':', 84},  {'i', ':', 85},  {'A', '{', 87},
    {'a', '{', 88},  {'A', '}', 89},  {'a', '}', 90},  {'a', '^', 91},  {'A', ':', 92},  {'a', ':', 93},
    {'a', '~', 94},  {'E', '{', 95},  {'e', '{', 96},  {'E', '}', 97},  {'e', '}', 98},  {'E', '^', 99},
    {'e', '^', 100}, {'n', '~', 101}, {'O', '{', 102}, {'o', '{', 103}, {'o', '}', 104}, {'O', '^', 105},
    {'O', ':', 106}, {'o', ':', 107}, {'o', '~', 108}, {'U', '{', 109}, {'u', '{', 110}, {'u', '}', 111},
    {'u', '^', 112}, {'U', ':', 113}, {'u', ':', 114}, {'U', '}', 136}, {'l', '/', 137}, {'L', '/', 138},
    {'e', ';', 139}, {'E', ';', 140}, {'a', ';', 141}, {'A', ';', 142}, {'s', '{', 143}, {'S', '{', 144},
    {'n', '{', 145}, {'N', '{', 146}, {'c', '{', 147}, {'C', '{', 148}, {'z', '.', 149}, {'Z', '.', 150},
    {'z', '{', 151}, {'Z', '{', 152},
};
static_assert(sizeof(MARKUP) / sizeof(MARKUP[0]) == 56);

// The reverse of GLYPH_CHARACTERS, written out by hand, so a change to that list must be repeated
// here. Only a character's ordinary glyph is returned: "C" gives 34, not the 75 where "C" stands
// for an accented letter. "$" has no case because callers treat it as the start of markup first;
// -1 means the byte has no glyph.
int singleByteGlyph(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    // Capitals start at 32, after 26 small letters and 6 punctuation marks.
    if (c >= 'A' && c <= 'Z') return 32 + c - 'A';
    if (c >= '0' && c <= '9') return 64 + c - '0';
    switch (c) {
        case '.': return 26;
        case ',': return 27;
        case '\'': return 28;
        case ':': return 29;
        case '!': return 30;
        case '?': return 31;
        case ' ': return 58;
        case '_': return 59;
        case '-': return 60;
        case '&': return 61;
        case '(': return 62;
        case ')': return 63;
        case '/': return 74;
        case '<': return 120;
        case '>': return 121;
        case '+': return 122;
        case '*': return 123;
        case '=': return 124;
        case '@': return 125;
        case '#': return 126;
        case '{': return 128;
        case '}': return 129;
        case '[': return 130;
        case ']': return 131;
        case '^': return 132;
        case '~': return 133;
        case '|': return 134;
        case '\\': return 135;
        default: return -1;
    }
}

// Both ends count as blank. A range whose first glyph lies above its last is empty, so such a set
// leaves nothing out.
bool isBlank(const FontGlyphSet& set, int glyph) { return glyph >= set.firstBlankGlyph && glyph <= set.lastBlankGlyph; }

const FontGlyphSet* activeGlyphSet = &GAME_GLYPH_SET;

// Covers the first bytes of the pairs in the two character lists. Bytes from 0x99 up do not start
// a pair here; each is looked up alone, so a new character with such a first byte would need this
// range widened.
bool isLeadByte(unsigned char c) { return c >= 0x80 && c <= 0x98; }

// Bytes of their own class: no text of the game holds them; they show
// nothing rather than the "?" of unlisted bytes.
bool isSilentByte(unsigned char c) { return c == 0xE2 || c == 0xE3 || c == 0xE5; }

// The glyph's text buffer must hold length + 1 bytes. Only pairs go into the shared table; when a
// pair is listed twice, the later glyph number replaces the earlier one.
void enterGlyph(BitmapFont* font, int glyph, const char* character, int length) {
    char* text = font->glyphs[glyph].text;
    std::memcpy(text, character, static_cast<std::size_t>(length));
    text[length] = '\0';
    if (length == 2) {
        // Plain char may be signed, so without the casts a byte of 0x80 or more could give a
        // negative index. The pair 0x81 0x79 gives 129 x 256 + 121 = 33145.
        const int key = static_cast<unsigned char>(character[0]) * 256 + static_cast<unsigned char>(character[1]);
        twoByteGlyphTable[key] = glyph;
    }
}

}  // namespace

const FontGlyphSet GAME_GLYPH_SET = {"every glyph", 1, 0, JAPANESE_GLYPH_COUNT, true, {{26, 320}, {26, 0}, {26, 0}}};
const FontGlyphSet& fontGlyphSet() { return *activeGlyphSet; }
// Keeps the address, not a copy, so the set must outlive its use. Markup lookups follow the new
// set at once, while entered characters change only when the tables are cleared and loaded again.
void useFontGlyphSet(const FontGlyphSet& set) { activeGlyphSet = &set; }

// Null for a type outside 0..2, so callers must test the result.
BitmapFont* fontRecord(int type) { return type >= 0 && type < 3 ? &fonts[type] : nullptr; }

// Resets whole font records, letter spacing, widths and image handles included, so it has to run
// before those are filled. Loading alone does not remove old pairs from the shared table.
void clearFontGlyphTables() {
    for (BitmapFont& font : fonts) font = BitmapFont{};
    std::memset(twoByteGlyphTable, 0, sizeof twoByteGlyphTable);
}

void loadFontGlyphTable(BitmapFont* font, int fontKindWord, const char* folder) {
    loadFontGlyphTableOf(fontGlyphSet(), font, fontKindWord, folder);
}

// Fills in the characters of the glyphs and the pair table; widths and images are not set here. A
// null font is ignored.
void loadFontGlyphTableOf(const FontGlyphSet& set, BitmapFont* font, int fontKindWord, const char* /*folder*/) {
    if (font == nullptr) return;
    const char* p = GLYPH_CHARACTERS;
    for (int glyph = 0; glyph < LISTED_GLYPHS; ++glyph) {
        const int length = glyph >= FIRST_TWO_BYTE_GLYPH && glyph <= LAST_TWO_BYTE_GLYPH ? 2 : 1;
        // A blank glyph of the set keeps no character: nothing finds it.
        if (!isBlank(set, glyph)) enterGlyph(font, glyph, p, length);
        // Advances for blank glyphs too, or every later glyph would receive the wrong character.
        p += length;
    }
    // Only the Japanese font enters these pairs, yet the other fonts can look them up because the
    // table is shared.
    if (fontKindWord != FONT_KIND_JAPANESE) return;
    // A set asking for more glyphs than are listed is cut to the list, which keeps the copy below
    // inside JAPANESE_CHARACTERS.
    const int count = set.japaneseGlyphCount < JAPANESE_GLYPH_COUNT ? set.japaneseGlyphCount : JAPANESE_GLYPH_COUNT;
    for (int i = 0; i < count; ++i) enterGlyph(font, FIRST_JAPANESE_GLYPH + i, JAPANESE_CHARACTERS + 2 * i, 2);
}

void buildFontGlyphTables() {
    loadFontGlyphTable(&fonts[FONT_JAPANESE], FONT_KIND_JAPANESE, "Sh/img/making/horizen/sysFontI");
    loadFontGlyphTable(&fonts[FONT_GENERAL], 1, "Sh/img/making/horizen/sysFont");
    loadFontGlyphTable(&fonts[FONT_TUTORIAL], 3, "Sh/img/making/horizen/sysFontTutorial");
}

int glyphIndexOfChar(unsigned char c, unsigned char next, unsigned char after) {
    return glyphIndexOfCharIn(fontGlyphSet(), c, next, after);
}

// Ignores the active set on purpose of its result: glyphAtText uses it to tell a letter the set
// leaves out from a triple that does not exist, which gives -1.
int fullSetMarkupGlyph(unsigned char next, unsigned char after) {
    for (const MarkupTriple& m : MARKUP)
        if (m.base == static_cast<char>(next) && m.mark == static_cast<char>(after)) return m.glyph;
    return -1;
}

// next and after matter only when c is "$"; for other bytes they are not looked at.
int glyphIndexOfCharIn(const FontGlyphSet& set, unsigned char c, unsigned char next, unsigned char after) {
    if (c != '$') return singleByteGlyph(c);
    const int glyph = fullSetMarkupGlyph(next, after);
    return isBlank(set, glyph) ? -1 : glyph;
}

// Returns the glyph, the number of bytes it used and the font that owns it. The length is at least
// 1 and does not run past the terminator, so a walk that adds it ends exactly at the end of the
// text. Glyph -1 means skip these bytes and show nothing.
TextGlyph glyphAtText(const BitmapFont& font, const unsigned char* text) {
    const unsigned char c = text[0];
    if (c == '$') {
        // A triple cut off by the terminator is a "?" that stops at it.
        if (text[1] == 0) return {QUESTION_GLYPH, 1, &font};
        if (text[2] == 0) return {QUESTION_GLYPH, 2, &font};
        const int glyph = glyphIndexOfChar(c, text[1], text[2]);
        // The markup of a letter the program's set leaves out shows nothing.
        if (glyph < 0 && isBlank(fontGlyphSet(), fullSetMarkupGlyph(text[1], text[2]))) return {-1, 3, &font};
        // An unlisted triple such as "$xq" becomes a single "?" that uses up all three bytes.
        return {glyph < 0 ? QUESTION_GLYPH : glyph, 3, &font};
    }
    if (isLeadByte(c)) {
        if (text[1] == 0) return {QUESTION_GLYPH, 1, &font};
        // With c at most 0x98 the index stays inside the table. An entry of 0 is an unknown pair
        // and gets the missing-character glyph.
        const int glyph = twoByteGlyphTable[c * 256 + text[1]];
        if (glyph <= 0 || glyph >= FONT_GLYPH_COUNT) return {MISSING_TWO_BYTE_GLYPH, 2, &font};
        if (font.glyphs[glyph].width >= 1) return {glyph, 2, &font};
        // The general and tutorial fonts have no Japanese sheet; a Japanese
        // text in them (help lines, guides) takes the Japanese font's glyph.
        const BitmapFont& japanese = fonts[FONT_JAPANESE];
        // Glyphs below the Japanese range do not fall back: one without a width in this font shows
        // the missing-character glyph.
        if (glyph >= FIRST_JAPANESE_GLYPH && japanese.glyphs[glyph].width >= 1) return {glyph, 2, &japanese};
        return {MISSING_TWO_BYTE_GLYPH, 2, &font};
    }
    if (isSilentByte(c)) return {-1, 1, &font};
    const int glyph = singleByteGlyph(c);
    return {glyph < 0 ? QUESTION_GLYPH : glyph, 1, &font};
}

double measureText(const BitmapFont* font, const char* text, double scale) {
    if (font == nullptr || text == nullptr) return 0.0;
    const double spacing = font->letterSpacing * scale;
    double width = 0.0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const TextGlyph g = glyphAtText(*font, p);
        if (g.glyph >= 0) width += g.font->glyphs[g.glyph].width * scale + spacing;
        p += g.length;
    }
    // The last glyph has no gap after it, so one spacing comes off. A text with no visible glyph
    // therefore measures minus one spacing, not 0.
    return width - spacing;
}
