#pragma once
// A file read into memory once for the whole program: every caller that asks for the same path
// while it is held shares one copy. The label font is a file of about 20 MB that every text size
// reads from; mapped, only the parts a face touches are ever read from disk.
#include <cstddef>
#include <memory>
#include <string>

namespace sk {

class MappedFile {
public:
    // The file's contents, shared with every other holder of the same path; nullptr (and a
    // logged error) when it cannot be read.
    static std::shared_ptr<const MappedFile> open(const std::string& path);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile() = default;
    const void* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;  // mmap'ed (else read with SDL and freed with SDL_free)
};

}  // namespace sk
