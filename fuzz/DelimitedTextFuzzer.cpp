// Feeds arbitrary bytes to the delimited-text reader in every encoding and with separators of
// every kind, and checks that none of them crashes, hangs or leaks, that every row read holds
// at least one field, that a row starts inside the text and rows come in order, and that the
// cards planned from the rows are all in their stored form (no field quote, CR LF only).
#include "exchange/CardListCheck.h"
#include "exchange/DelimitedReader.h"
#include "exchange/FormatGuess.h"
#include "exchange/HtmlText.h"
#include "exchange/ImportPlan.h"
#include "exchange/SourceHeaders.h"
#include "exchange/TextEncoding.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool storedForm(const std::string &side)
{
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (side[i] == '"')
            return false;
        if (side[i] == '\n' && (i == 0 || side[i - 1] != '\r'))
            return false;
        if (side[i] == '\r' && (i + 1 == side.size() || side[i + 1] != '\n'))
            return false;
    }
    return true;
}

void readWith(std::string_view text, const exchange::DelimitedFormat &format, bool whole)
{
    const exchange::ParsedRows parsed = exchange::readRows(text, format, whole);
    std::size_t previous = 0;
    for (const exchange::SourceRow &row : parsed.rows) {
        check(!row.fields.empty());
        check(row.offset < text.size() && row.offset >= previous);
        previous = row.offset;
    }
    const exchange::ImportPlan plan = exchange::planImport(
        parsed.rows, format, {}, [](std::string_view side) { return exchange::utf8ToWindows1252(side); });
    check(plan.counts.imported + plan.counts.skipped() == parsed.rows.size());
    for (const storage::Record &record : plan.records) {
        check(!record.sideA.text.empty());
        check(storedForm(record.sideA.text) && storedForm(record.sideB.text));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const exchange::SourceEncoding guessed = exchange::guessEncoding(bytes);
    for (const exchange::SourceEncoding encoding :
         {guessed, exchange::SourceEncoding::Utf16LE, exchange::SourceEncoding::Windows1252}) {
        const std::string text = exchange::decodeToUtf8(bytes, encoding);
        check(exchange::isValidUtf8(text));
        const exchange::SourceHeaders headers = exchange::readHeaders(text);
        check(headers.length <= text.size());
        const std::string_view body = std::string_view(text).substr(headers.length);
        readWith(body, exchange::guessFormat(text), true);
        readWith(body, exchange::guessFormat(text), false);
        exchange::DelimitedFormat custom;
        custom.fieldSeparator = "$$";
        custom.cardSeparator = "--";
        custom.quoted = false;
        custom.html = true;
        readWith(body, custom, true);
        exchange::looksLikeCardList(text);
    }
    return 0;
}
