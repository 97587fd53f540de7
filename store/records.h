#pragma once

#include <cstdint>
#include <cstring>

// Records of a decompressed article and of the decompressed index. Both are walked in place
// in the buffer the loader returns; nothing is copied out.

// ParagraphRecord: flags (0 ends the article), parameter, then NUL-terminated letter-code text.
constexpr int PARAGRAPH_TEXT_OFFSET = 2;

// flags of a text record
constexpr uint8_t PARA_PLAIN = 0x01;
constexpr uint8_t PARA_SMALL = 0x02;
constexpr uint8_t PARA_LARGE = 0x04;
constexpr uint8_t PARA_BOLD = 0x08;
constexpr uint8_t PARA_BLUE = PARA_LARGE | PARA_BOLD; // both bits: painted blue
constexpr uint8_t PARA_RIGHT_TO_LEFT = 0x10;
constexpr uint8_t PARA_ALIGN_MASK = 0x60;
constexpr uint8_t PARA_ALIGN_RIGHT = 0x20;
constexpr uint8_t PARA_ALIGN_CENTRE = 0x40;
constexpr uint8_t PARA_BLANK_ROW_AFTER = 0x80;
constexpr uint8_t PARA_STYLE_MASK = 0x1F;
constexpr uint8_t PARA_DEFAULT_STYLE = PARA_PLAIN;

// A record with all three low bits set is a horizontal rule instead of text.
constexpr uint8_t PARA_RULE_MASK = 0x07;

// parameter of a text record
constexpr uint8_t PARAM_INDENT_MASK = 0x3F;
constexpr int PARAM_LABEL_SHIFT = 6;

// parameter of a rule record: 1..RULE_PIXELS_MAX pixels, above that 2 % steps of the page width
constexpr uint8_t RULE_PIXELS_MAX = 160;
constexpr int RULE_PERCENT_STEP = 2;

// flags of the shipped articles' records
constexpr uint8_t HEADING_FLAGS = 0xDC;
constexpr uint8_t SUBHEADING_FLAGS = 0xD1;
constexpr uint8_t VERSE_FLAGS = 0xB1;

inline bool IsRuleRecord(uint8_t flags) { return (flags & PARA_RULE_MASK) == PARA_RULE_MASK; }

inline const uint8_t* ParagraphText(const uint8_t* record) { return record + PARAGRAPH_TEXT_OFFSET; }

// The record after this one: right after the NUL of its text.
inline const uint8_t* NextParagraphRecord(const uint8_t* record)
{
    const uint8_t* text = ParagraphText(record);
    return text + std::strlen(reinterpret_cast<const char*>(text)) + 1;
}

// IndexRecord: id (2 bytes little-endian), flags (0 ends the index), level, NUL-terminated text.
constexpr int INDEX_FLAGS_OFFSET = 2;
constexpr int INDEX_LEVEL_OFFSET = 3;
constexpr int INDEX_TEXT_OFFSET = 4;

constexpr uint16_t INDEX_ID_GROUP = 0x8000;
constexpr uint16_t INDEX_ID_LINK = 0x4000;
constexpr uint16_t INDEX_ID_NUMBER_MASK = 0x3FFF;

constexpr uint8_t INDEX_STYLE_MASK = 0x1F;
constexpr uint8_t INDEX_OPEN = 0x40;
constexpr uint8_t INDEX_SHOWN = 0x80;

constexpr int INDEX_INDENT_PER_LEVEL = 13; // pixels

// flags of the shipped index's records
constexpr uint8_t INDEX_TOP_GROUP_FLAGS = 0x8C;
constexpr uint8_t INDEX_ENTRY_FLAGS = 0x01;

inline uint16_t IndexRecordId(const uint8_t* record) { return static_cast<uint16_t>(record[0] | (record[1] << 8)); }
inline uint8_t IndexRecordFlags(const uint8_t* record) { return record[INDEX_FLAGS_OFFSET]; }
inline uint8_t IndexRecordLevel(const uint8_t* record) { return record[INDEX_LEVEL_OFFSET]; }
inline const uint8_t* IndexRecordText(const uint8_t* record) { return record + INDEX_TEXT_OFFSET; }

inline const uint8_t* NextIndexRecord(const uint8_t* record)
{
    const uint8_t* text = IndexRecordText(record);
    return text + std::strlen(reinterpret_cast<const char*>(text)) + 1;
}

inline bool IsIndexGroup(uint16_t id) { return (id & INDEX_ID_GROUP) != 0; }
inline bool IsIndexLink(uint16_t id) { return !IsIndexGroup(id) && (id & INDEX_ID_LINK) != 0; }
inline int IndexLinkArticle(uint16_t id) { return id & INDEX_ID_NUMBER_MASK; }
