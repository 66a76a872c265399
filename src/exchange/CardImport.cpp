/*
 * Turns a delimited text file into cards at the end of a set file. Loading checks the source,
 * decodes it to UTF-8, splits off its header lines and guesses a format; the rows are then cut
 * from the text after those headers. The import plans the rows against the questions already
 * stored and hands the planned records to storage in a single call. That write comes last, so a
 * refusal or a cancel on the way returns before any card is added. Failures travel as values in
 * the result structs, not as exceptions thrown here.
 */
#include "exchange/CardImport.h"

#include "exchange/FormatGuess.h"
#include "storage/AppendRecords.h"
#include "storage/SetFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace exchange {

namespace fs = std::filesystem;

namespace {

// Fills `bytes` with at most `most` bytes from the start of the file and trims it to what really
// arrived. With a limit of 1000, a file of 5000 bytes yields 1000 and one of 300 yields 300. False
// means that the file could not be opened or the stream broke.
bool readStart(const fs::path &file, std::uintmax_t most, std::string &bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::error_code unknownSize;
    const std::uintmax_t size = std::filesystem::file_size(file, unknownSize);
    // Without a known size the full limit is requested; the resize after the read drops the unused
    // tail.
    const std::uintmax_t wanted = unknownSize ? most : std::min(size, most);
    bytes.resize(static_cast<std::size_t>(wanted));
    in.read(bytes.data(), static_cast<std::streamsize>(wanted));
    // Only bad() counts as failure: a file that ends before `wanted` bytes sets eof and fail as
    // well, and what was read up to there is still good.
    if (in.bad())
        return false;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

// The set's questions as stored, for the duplicate rule, and the first bytes that tell its
// encoding; nothing when the set cannot be read.
struct SetContent {
    std::vector<std::string> questions;
    SetEncoding encoding = SetEncoding::Windows1252;
};

// The callback returns true for every record, so the scan is not stopped early, and `encoding` is
// looked at only once the reading is over.
std::optional<SetContent> readSet(const fs::path &set)
{
    SetContent content;
    // The set's encoding as opening the set finds it, in the same reading, so that new cards
    // are written the way the program will read them back.
    storage::SetEncoding encoding = storage::SetEncoding::Windows1252;
    const storage::ReadOutcome outcome = storage::readRecords(
        set,
        [&](const storage::Record &record) {
            content.questions.push_back(record.sideA.text);
            return true;
        },
        encoding);
    content.encoding = storage::isUtf8(encoding) ? SetEncoding::Utf8 : SetEncoding::Windows1252;
    if (outcome == storage::ReadOutcome::Unreadable)
        return std::nullopt;
    return content;
}

// The encoder for UTF-8 sets. Sides are UTF-8 already, so it copies them and never answers with
// nothing, which is how an encoder could turn a side down.
std::optional<std::string> storedUtf8(std::string_view side)
{
    return std::string(side);
}

} // namespace

LoadedSource loadSource(const fs::path &file, std::optional<SourceEncoding> encoding, std::uintmax_t most,
                        bool cutOffAllowed)
{
    LoadedSource loaded;
    std::error_code failure;
    // status() follows symbolic links, so a link to an ordinary file passes the checks below,
    // while a folder or a device does not.
    const fs::file_status status = fs::status(file, failure);
    if (!fs::exists(status)) {
        loaded.error = ExchangeError(ExchangeProblem::SourceMissing, file.string());
        return loaded;
    }
    if (!fs::is_regular_file(status)) {
        loaded.error = ExchangeError(ExchangeProblem::SourceNotAFile, file.string());
        return loaded;
    }
    const std::uintmax_t size = fs::file_size(file, failure);
    // When the size query fails, file_size returns the largest possible number. Without the test
    // of `failure` such a file would be refused as too large; this way it falls through to the
    // unreadable case.
    if (!failure && size > most && !cutOffAllowed) {
        loaded.error =
            ExchangeError(ExchangeProblem::SourceTooLarge, file.string(), most / (std::uintmax_t{1024} * 1024));
        return loaded;
    }
    std::string bytes;
    if (failure || !readStart(file, most, bytes)) {
        loaded.error = ExchangeError(ExchangeProblem::SourceUnreadable, file.string());
        return loaded;
    }
    if (bytes.empty()) {
        loaded.error = ExchangeError(ExchangeProblem::SourceEmpty, file.string());
        return loaded;
    }
    Source source;
    // A limit of 1000 on a file of 5000 bytes gives 1000 < 5000, so the source counts as cut off.
    // rowsOf then accepts a text without rows, because cards may still follow in the rest.
    source.cutOff = bytes.size() < size;
    source.encoding = encoding.value_or(guessEncoding(bytes));
    source.text = decodeToUtf8(bytes, source.encoding);
    if (looksBinary(source.text)) {
        loaded.error = ExchangeError(ExchangeProblem::SourceNotText, file.string());
        return loaded;
    }
    source.headers = readHeaders(source.text);
    source.format = guessFormat(source.text);
    loaded.source = std::move(source);
    return loaded;
}

// Only the format is carried over from the old source; text, headers and the cut-off mark come
// from the new reading. If that reading fails, the old source is returned unchanged, so the caller
// keeps something to show.
Source withEncoding(const fs::path &file, Source source, SourceEncoding encoding)
{
    LoadedSource again = loadSource(file, encoding, source.cutOff ? source.text.size() : LargestSource, source.cutOff);
    if (!again.source)
        return source;
    again.source->format = source.format;
    return std::move(*again.source);
}

SourceRows rowsOf(const Source &source)
{
    SourceRows rows;
    const std::string_view body = std::string_view(source.text).substr(source.headers.length);
    rows.parsed = readRows(body, source.format, !source.cutOff);
    if (rows.parsed.unclosedQuoteAt) {
        rows.error = ExchangeError(ExchangeProblem::UnclosedQuote, {},
                                   source.headers.lines + lineAt(body, *rows.parsed.unclosedQuoteAt));
    } else if (rows.parsed.rows.empty() && !source.cutOff) {
        rows.error =
            ExchangeError(source.headers.lines > 0 ? ExchangeProblem::OnlyHeaderLines : ExchangeProblem::NoCards);
    }
    return rows;
}

// One row with two fields is enough to make this false. No rows at all also gives false, since
// none_of alone would be true for an empty list.
bool separatorNeverOccurs(const SourceRows &rows)
{
    return !rows.parsed.rows.empty()
           && std::ranges::none_of(rows.parsed.rows, [](const SourceRow &row) { return row.fields.size() > 1; });
}

ImportResult importCards(const ImportRequest &request)
{
    ImportResult result;
    // Reports progress and records a refusal in the result, so a caller of `tell` only has to
    // return. Without a progress callback the work goes on.
    const auto tell = [&](int percent) {
        if (request.progress && !request.progress(percent))
            result.cancelled = true;
        return !result.cancelled;
    };
    const storage::Presence presence = storage::lookUp(request.set);
    std::error_code same;
    // Compares the files themselves, not the spelling of their paths, so a link to the set is
    // caught too. An error, such as a source that does not exist, gives false, and loadSource
    // reports the problem later.
    if (presence == storage::Presence::Present && fs::equivalent(request.source, request.set, same)) {
        result.error = ExchangeError(ExchangeProblem::SourceIsTheSet);
        return result;
    }
    if (presence == storage::Presence::Absent && request.setMustExist) {
        result.error = ExchangeError::withFileError(ExchangeProblem::SetRefused, request.set.filename().string(),
                                                    storage::FileError{storage::Failure::Missing, {}});
        return result;
    }
    if (const std::optional<storage::FileError> failure = storage::failureOf(presence)) {
        result.error = ExchangeError::withFileError(ExchangeProblem::SetRefused, request.set.string(), *failure);
        return result;
    }
    // Asked before the source is read, so a set that cannot be written is refused without the work
    // of decoding and planning.
    if (const std::optional<storage::FileError> refusal = storage::writeRefusal(request.set)) {
        result.error = ExchangeError::withFileError(ExchangeProblem::SetRefused, request.set.string(), *refusal);
        return result;
    }
    LoadedSource loaded = loadSource(request.source, request.encoding);
    if (!loaded.source) {
        result.error = loaded.error;
        return result;
    }
    if (request.format)
        loaded.source->format = *request.format;
    if (!tell(20))
        return result;
    const SourceRows rows = rowsOf(*loaded.source);
    if (rows.error) {
        result.error = rows.error;
        return result;
    }
    if (request.refuseUnusedSeparator && separatorNeverOccurs(rows)) {
        ExchangeError unused(ExchangeProblem::SeparatorNeverOccurs, request.source.string());
        unused.separator = loaded.source->format.fieldSeparator;
        result.error = std::move(unused);
        return result;
    }
    if (!tell(40))
        return result;

    // A set that does not exist yet counts as one without questions in Windows-1252. The optional
    // therefore always holds a value once this block is passed, and the code below relies on that.
    std::optional<SetContent> set = SetContent{};
    if (presence == storage::Presence::Present) {
        set = readSet(request.set);
        if (!set) {
            result.error = ExchangeError(ExchangeProblem::SetUnreadable, request.set.string());
            return result;
        }
    }
    const bool newSet = presence == storage::Presence::Absent;
    const bool utf8Set = set->encoding == SetEncoding::Utf8;
    // The first plan uses the encoding the set has now, and its count of unstorable cards decides
    // what follows. If 2 of 50 cards do not fit Windows-1252, a new set is planned again in UTF-8,
    // while for an existing set the caller is asked about those 2. On a no, or with nobody to ask,
    // this plan stands.
    ImportPlan plan = planImport(rows.parsed.rows, loaded.source->format.html, set->questions,
                                 utf8Set ? SideEncoder(storedUtf8) : request.windows1252, utf8Set);
    bool writeByteOrderMark = false;
    bool convertSet = false;
    // A new set takes the encoding its cards need.
    if (newSet && plan.counts.unstorable > 0) {
        plan = planImport(rows.parsed.rows, loaded.source->format.html, {}, storedUtf8, true);
        writeByteOrderMark = true;
    } else if (!utf8Set && plan.counts.unstorable > 0 && request.convertSetToUtf8
               && request.convertSetToUtf8(plan.counts.unstorable)) {
        // The new plan holds its questions in UTF-8, so the stored ones are recoded first. Left in
        // Windows-1252, a question with an accented letter would differ in its bytes from the same
        // question in the source, and the duplicate would go unnoticed.
        std::vector<std::string> questions;
        questions.reserve(set->questions.size());
        for (const std::string &question : set->questions)
            questions.push_back(request.recodeToUtf8(question));
        plan = planImport(rows.parsed.rows, loaded.source->format.html, questions, storedUtf8, true);
        convertSet = true;
    }
    if (!tell(70))
        return result;
    storage::AppendRecordsOutcome written;
    if (convertSet) {
        // Gets the same recoding function as the questions above, so the duplicate check and the
        // converted file agree on every character.
        written = storage::appendRecordsConvertingToUtf8(request.set, plan.records, request.recodeToUtf8);
    } else {
        written = storage::appendRecords(request.set, plan.records,
                                         writeByteOrderMark ? Utf8ByteOrderMark : std::string_view());
    }
    // An error alone does not mean that nothing was written. Only when written() is false is the
    // import reported as failed; an error beside a finished write is passed on below as
    // notConfirmedOnDisk.
    if (!written.written()) {
        result.error = ExchangeError::withFileError(ExchangeProblem::NotImported, request.set.string(), *written.error);
        return result;
    }
    // The answer is ignored here, but a callback that returns false still sets `cancelled`, which
    // would make done() false for cards that are in the file; hence the reset that follows.
    tell(100);
    result.cancelled = false; // written: too late to give up
    result.counts = plan.counts;
    result.createdSet = newSet;
    result.hiddenBehindBlankLine = written.hiddenBehindBlankLine;
    if (written.error)
        result.notConfirmedOnDisk = written.error;
    return result;
}

} // namespace exchange
