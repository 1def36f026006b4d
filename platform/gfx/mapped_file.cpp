/*
 * Loads a whole file, by mmap where the platform has it and otherwise through SDL. A table of weak
 * references by path lets open return contents that someone still holds without keeping them alive
 * itself. The destructor releases the memory the way it was obtained.
 */
#include "platform/gfx/mapped_file.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <map>
#include <mutex>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define SK_HAVE_MMAP 1
#endif

namespace sk {

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<const MappedFile>> held;
    const std::lock_guard lock(guard);
    // An expired entry locks to null, so the file is loaded again and the entry overwritten below.
    if (auto known = held[path].lock()) return known;

    std::shared_ptr<MappedFile> file(new MappedFile());
#ifdef SK_HAVE_MMAP
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0) {
        void* at = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            file->data_ = at;
            file->size_ = static_cast<std::size_t>(info.st_size);
            file->mapped_ = true;
        }
    }
    // A mapping stays valid after its descriptor is closed.
    if (fd >= 0) ::close(fd);
#endif
    // Also the way out when opening or mapping failed.
    if (!file->mapped_) {
        std::size_t size = 0;
        file->data_ = SDL_LoadFile(path.c_str(), &size);
        file->size_ = size;
    }
    if (file->data_ == nullptr || file->size_ == 0) {
        spdlog::error("'{}' could not be read", path);
        return nullptr;
    }
    held[path] = file;
    return file;
}

MappedFile::~MappedFile() {
#ifdef SK_HAVE_MMAP
    if (mapped_) {
        munmap(const_cast<void*>(data_), size_);
        return;
    }
#endif
    SDL_free(const_cast<void*>(data_));
}

}  // namespace sk
