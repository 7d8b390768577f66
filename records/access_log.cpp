/*
 * Builds one tab-separated line, ended by CR LF, per call, and returns before building it while
 * error logging is off.
 */
#include "records/access_log.h"

#include "platform/core/file.h"

namespace records {

void WriteAccessLog(const std::string& path, int flags, int code, const std::string& message) {
    if (!IsErrorLoggingOn()) return;
    // The test for -1 comes first because, converted to unsigned, it has every bit set.
    const char* kind = flags == -1                                          ? "log"
                       : platform::WantsWrite(static_cast<unsigned>(flags)) ? "write"
                                                                            : "read";
    AppendLogLine(LogTimeStamp() + "\t" + kind + "\t" + path + "\t" + std::to_string(code) + "\t" +
                      message + "\r\n",
                  LogHeaderKind::kAccess);
}

}  // namespace records
