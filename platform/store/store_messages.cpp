/*
 * Builds the Chinese sentences that tell the player about a damaged store or failing writes.
 */
#include "platform/store/store_messages.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace sk::store_detail {

std::string recovered_notice(std::size_t count) {
    return fmt::format("存档已损坏，已找回其中 {} 项可读的进度，其余已重新开始。", count);
}

std::string problem_for(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_IOERR_WRITE, 778, masks to 10
    // and takes the default.
    switch (code & 0xff) {
    case SQLITE_FULL:
        return "磁盘空间已满，进度暂时无法保存。";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return "存档文件不可写入，进度暂时无法保存。";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "存档正被其他程序占用，进度暂时无法保存。";
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return "存档已损坏，进度暂时无法保存。";
    default:
        return "读写存档时出错，进度暂时无法保存。";
    }
}

}  // namespace sk::store_detail
