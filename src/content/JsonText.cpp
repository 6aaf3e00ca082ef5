/*
 * Turns floats into doubles that print shortest, names JSON kinds in plain words, and logs broken
 * JSON and data that cannot be loaded. ParseContentJson parses without exceptions first; if that
 * fails, it reads the same text again through ParseErrorCatcher, turns the caught byte position
 * into a line and column, and lets ReasonOf shorten the message. The functions share no state.
 */
#include <charconv>
#include <cstdlib>

#include "content/DataAssetCache.h"
#include "content/JsonReader.h"

namespace arvex {

double FloatForJson(float value) {
    char text[32];
    // to_chars writes the fewest digits that read back as the same float and adds no terminator,
    // so the last byte is held back for the one strtod needs. 0.1f becomes "0.1", then the double
    // 0.1.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: return "text";
        case Json::value_t::boolean: return "true or false";
        case Json::value_t::number_float: return "a number with a fraction";
        // The library stores negative and non-negative integers as separate kinds; both get the
        // same words.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        default: return "something else";
    }
}

namespace {

// Finds where a parse failed without letting the parser throw: its SAX form hands the error over.
struct ParseErrorCatcher : nlohmann::json_sax<Json> {
    std::size_t position = 0;
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t bytePosition, const std::string&, const nlohmann::detail::exception& error) override {
        position = bytePosition;
        message = error.what();
        return false;
    }
};

// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." -> "syntax error ..."
std::string ReasonOf(const std::string& message) {
    // Starting at "column " skips any earlier ": ". A message without it is searched from the
    // start, and one without ": " is returned whole.
    const auto column = message.find("column ");
    const auto colon = message.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

}  // namespace

std::optional<Json> ParseContentJson(const std::string& file, const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_discarded()) return json;
    ParseErrorCatcher catcher;
    // A second pass, made only for broken text, since the discarded value above carries neither
    // position nor reason.
    Json::sax_parse(text, &catcher, nlohmann::detail::input_format_t::json, true, false);
    // The parser reports the byte after the offending one; count lines and columns up to it.
    const std::size_t end = std::min(catcher.position, text.size() + 1);
    std::size_t line = 1;
    std::size_t column = 0;
    // Written as i + 1 < end because end - 1 would wrap when end is 0. For "{\n  x" and position 5
    // it walks 4 bytes and reports 2:3. Columns count bytes, so a multi-byte character takes
    // several.
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    platform::Log::Error(file + ":" + std::to_string(line) + ":" + std::to_string(column + 1) +
                         ": broken JSON: " + ReasonOf(catcher.message));
    return std::nullopt;
}

void DataAssetCache::ReportUnloadable(const std::string& name, const std::string& referrer, const std::string& field,
                                      const std::string& reason) const {
    // The field is shown only along with a referrer: "a" and "move" give "a: move: ", while an
    // empty referrer drops both.
    const std::string where = referrer.empty() ? "" : referrer + ": " + (field.empty() ? "" : field + ": ");
    platform::Log::Error(where + "cannot load \"" + name + "\": " + reason);
}

}  // namespace arvex
