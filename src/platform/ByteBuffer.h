#pragma once
// Bytes in one allocation that is not cleared first: a large file is written into memory once, by the
// read itself, and the vertex list keeps the same allocation for its text (LineStore).
#include <cstddef>
#include <memory>
#include <string_view>

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    char* data() { return data_.get(); }
    const char* data() const { return data_.get(); }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    std::string_view view() const { return {data_.get(), size_}; }

    // Room for `capacity` bytes in all, the bytes kept; what is beyond the size stays uninitialised.
    void reserve(size_t capacity);
    // Within the capacity only: the bytes up to `size` count (written by the caller beforehand).
    void setSize(size_t size);
    // Grows by half again or to what is needed, whichever is more, so appending line by line is linear.
    // `bytes` must not lie in this buffer.
    void insert(size_t at, std::string_view bytes);
    void erase(size_t at, size_t length);
    void clear() { size_ = 0; }

private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};
