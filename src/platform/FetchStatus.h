#pragma once

// How a download by the helper program veltrano-fetch ended: its exit status. The helper
// writes one line on its standard output besides: the HTTP status for HttpStatus, Qt's
// network error number (QNetworkReply::NetworkError) and its English text for NoAnswer,
// for NotWritten FileSaver's fault as "<errno> <QFileDevice::FileError> <bytes written, or
// -1> <bytes to write>", which the program words in the user's language.
enum class FetchStatus : int {
    Written = 0,         // the file is there, whole
    NoAnswer = 1,        // no connection, a failed certificate, a broken line
    BadArguments = 2,    // the helper was called wrongly
    HttpStatus = 3,      // the server answered with another status than success
    TooLarge = 4,        // the answer was larger than allowed
    TimedOut = 5,        // the answer was not complete within the time allowed
    RedirectRefused = 6, // a redirect led to another server
    NotWritten = 7,      // the answer came, but the file could not be written
    NotStarted = 8,      // (program side) the helper did not run or did not end as it should
};
