/*
 * Cuts text into rows of fields in one forward pass. The loop in cut asks readRow for one row
 * after another, and readRow reads a quoted or an unquoted field, then consumes the separator or
 * card end it stopped at. They share one position, pos_, which each helper leaves where the next
 * must go on. A quote that never closes is noted in a member and ends the whole cut.
 */
#include "exchange/DelimitedReader.h"

#include <algorithm>

namespace exchange {

namespace {

// Keeps a view of the text and a reference to the format, so both must outlive it. The position is
// not reset, so one cutter serves one call of cut.
class RowCutter {
public:
    RowCutter(std::string_view text, const DelimitedFormat &format)
        : text_(text)
        , format_(format)
        , lineEndCards_(format.cardSeparator.empty())
        // A separator that is itself blank would be eaten by the trimming.
        , trimsBlanks_(format.fieldSeparator.find_first_of(" \t") == std::string::npos)
    {
        // The first bytes of whatever may end a field, so that unquoted text can be searched in
        // jumps. A hit is only a candidate, which atFieldEnd checks against the whole separator.
        stops_ = lineEndCards_ ? "\r\n" : std::string(1, format.cardSeparator.front());
        if (!format.fieldSeparator.empty())
            stops_ += format.fieldSeparator.front();
        if (format.quoted)
            stops_ += '"';
    }

    ParsedRows cut(bool whole)
    {
        ParsedRows parsed;
        while (pos_ < text_.size()) {
            // Line breaks around a card separator such as "---" belong to no card; skipping them
            // first makes the row's offset point at its own text.
            if (!lineEndCards_)
                skipLineEnds();
            if (pos_ >= text_.size())
                break;
            SourceRow row;
            row.offset = pos_;
            const bool complete = readRow(row);
            // Comes before the check for completeness, because readRow returns false here too, and
            // a whole text would otherwise keep the broken row as its last card.
            if (unclosedQuoteAt_) {
                if (whole)
                    parsed.unclosedQuoteAt = unclosedQuoteAt_;
                else
                    parsed.cutOff = true;
                parsed.fieldsOfRowLeftOut = row.fields.size();
                break;
            }
            // In a whole text the last row may end without a line end and is kept; in a preview
            // the same row may be cut short.
            if (!complete && !whole) {
                parsed.cutOff = true;
                parsed.fieldsOfRowLeftOut = row.fields.size();
                break;
            }
            if (!isBlank(row))
                parsed.rows.push_back(std::move(row));
        }
        return parsed;
    }

private:
    // A row of bare separators is not blank: "," gives two empty fields and is kept.
    static bool isBlank(const SourceRow &row) { return row.fields.size() == 1 && row.fields.front().empty(); }

    void skipLineEnds()
    {
        while (pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
    }

    bool at(const std::string &separator) const
    {
        // An empty separator would match everywhere without moving pos_, and readRow would add
        // empty fields forever.
        return !separator.empty() && text_.substr(pos_).starts_with(separator);
    }

    // The card ends here: consumes its end and says so.
    bool takeCardEnd()
    {
        if (lineEndCards_) {
            if (text_[pos_] == '\r') {
                ++pos_;
                if (pos_ < text_.size() && text_[pos_] == '\n')
                    ++pos_;
                return true;
            }
            if (text_[pos_] == '\n') {
                ++pos_;
                return true;
            }
            return false;
        }
        if (at(format_.cardSeparator)) {
            pos_ += format_.cardSeparator.size();
            return true;
        }
        return false;
    }

    // Reads one row; false when the text ended before the row's end.
    bool readRow(SourceRow &row)
    {
        while (true) {
            // A separator at the very end still opens one more field: "a," gives "a" and an empty
            // one.
            std::string &field = row.fields.emplace_back();
            const bool quotedField = format_.quoted && pos_ < text_.size() && text_[pos_] == '"';
            if (quotedField) {
                if (!readQuoted(field))
                    return false;
            } else {
                readUnquoted(field);
            }
            if (pos_ >= text_.size())
                return false;
            // The card end is tried before the field separator, so with "-" between fields and
            // "---" between cards, three dashes end the card.
            if (takeCardEnd())
                return true;
            if (at(format_.fieldSeparator))
                pos_ += format_.fieldSeparator.size();
        }
    }

    void readUnquoted(std::string &field)
    {
        const std::size_t start = pos_;
        while (true) {
            // With the separator "$$", the text "5$ fee$$x" stops first at the single "$", steps
            // over it, and ends the field at the pair, giving "5$ fee".
            const std::size_t next = text_.find_first_of(stops_, pos_);
            pos_ = next == std::string_view::npos ? text_.size() : next;
            if (pos_ >= text_.size() || atFieldEnd())
                break;
            ++pos_; // a quote inside an unquoted field, or a first byte that starts no separator
        }
        field.assign(trimmed(text_.substr(start, pos_ - start)));
    }

    bool atFieldEnd() const
    {
        const char c = text_[pos_];
        if (lineEndCards_ && (c == '\r' || c == '\n'))
            return true;
        return at(format_.fieldSeparator) || (!lineEndCards_ && at(format_.cardSeparator));
    }

    std::string_view trimmed(std::string_view field) const
    {
        // Line breaks are trimmed only where a separator text ends the cards, and spaces and tabs
        // only where the field separator holds neither.
        const char *blanks = trimsBlanks_ ? (lineEndCards_ ? " \t" : " \t\r\n") : (lineEndCards_ ? "" : "\r\n");
        const std::size_t first = field.find_first_not_of(blanks);
        if (first == std::string_view::npos)
            return {};
        return field.substr(first, field.find_last_not_of(blanks) - first + 1);
    }

    // Leaves pos_ at the end of the field, or at the end of the text when the quote never closes.
    // A doubled quote adds one and reading goes on: "say ""hi""" gives say "hi".
    bool readQuoted(std::string &field)
    {
        const std::size_t opening = pos_;
        ++pos_;
        while (true) {
            const std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos) {
                unclosedQuoteAt_ = opening;
                pos_ = text_.size();
                return false;
            }
            field.append(text_.substr(pos_, quote - pos_));
            pos_ = quote + 1;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                field += '"';
                ++pos_;
                continue;
            }
            break;
        }
        // Text after the closing quote, before the separator, belongs to the field as
        // spreadsheets read it; blanks there are padding.
        const std::size_t start = pos_;
        // A further quote in this tail is plain text: "a"b"c gives ab"c.
        while (pos_ < text_.size() && !atFieldEnd())
            ++pos_;
        field.append(trimmed(text_.substr(start, pos_ - start)));
        return true;
    }

    std::string_view text_;
    const DelimitedFormat &format_;
    bool lineEndCards_;
    bool trimsBlanks_;
    std::string stops_;
    std::size_t pos_ = 0;
    std::optional<std::size_t> unclosedQuoteAt_;
};

} // namespace

ParsedRows readRows(std::string_view text, const DelimitedFormat &format, bool whole)
{
    return RowCutter(text, format).cut(whole);
}

std::size_t lineAt(std::string_view text, std::size_t offset)
{
    // An offset past the end counts as the end of the text.
    const std::size_t end = std::min(offset, text.size());
    // CR LF, LF and a lone CR each end one line. Whether a CR is lone is asked of the text, not
    // of the part before the offset: an offset between the CR and the LF is still on its line.
    std::size_t lines = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

} // namespace exchange
