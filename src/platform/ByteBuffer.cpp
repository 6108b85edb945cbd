/*
 * Keeps bytes in one owned block, of which the first size_ count and the rest up to capacity_ is
 * spare. Growth goes through reserve, which moves the bytes to a new block; erasing only shifts
 * the tail and keeps the capacity. A moved-from buffer is left empty and can be filled again.
 */
#include "platform/ByteBuffer.h"

#include "platform/LargeArrays.h"

#include <algorithm>
#include <cstring>
#include <utility>

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)), capacity_(std::exchange(other.capacity_, 0))
{}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept
{
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
}

ByteBuffer::ByteBuffer(const ByteBuffer& other)
{
    // size_ is still 0 here, so reserve allocates without copying anything.
    reserve(other.size_);
    if (other.size_ > 0)
        std::memcpy(data_.get(), other.data_.get(), other.size_);
    size_ = other.size_;
}

void ByteBuffer::reserve(size_t capacity)
{
    if (capacity <= capacity_)
        return;
    std::unique_ptr<char[]> grown(new char[capacity]);
    PreferHugePages(grown.get(), capacity);
    if (size_ > 0)
        std::memcpy(grown.get(), data_.get(), size_);
    // The old block is freed here: pointers and views taken earlier no longer hold.
    data_ = std::move(grown);
    capacity_ = capacity;
}

void ByteBuffer::setSize(size_t size) { size_ = size <= capacity_ ? size : capacity_; }

void ByteBuffer::insert(size_t at, std::string_view bytes)
{
    if (bytes.empty())
        return;
    // A full buffer of 100 bytes given one more grows to 100 + 50 + 64 = 214.
    if (size_ + bytes.size() > capacity_)
        reserve(std::max(size_ + bytes.size(), capacity_ + capacity_ / 2 + 64));
    // The tail must move before the new bytes overwrite its place; the ranges may overlap, hence
    // memmove.
    std::memmove(data_.get() + at + bytes.size(), data_.get() + at, size_ - at);
    std::memcpy(data_.get() + at, bytes.data(), bytes.size());
    size_ += bytes.size();
}

void ByteBuffer::erase(size_t at, size_t length)
{
    if (length == 0)
        return;  // an empty buffer may have no storage at all
    std::memmove(data_.get() + at, data_.get() + at + length, size_ - at - length);
    size_ -= length;
}
