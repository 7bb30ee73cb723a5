// A read-only stream buffer over fuzz bytes that can fail part-way, as a bad disk does.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <streambuf>
#include <string>

// Hands out the bytes one at a time; once failAfter bytes have been read the next
// read throws, which the istream turns into badbit (the readers' "read error").
class FailingBuf : public std::streambuf {
public:
    FailingBuf(std::string bytes, std::size_t failAfter)
        : bytes_(std::move(bytes)), failAfter_(failAfter) {}

protected:
    int_type underflow() override {
        if (pos_ >= failAfter_) throw std::runtime_error("simulated read error");
        if (pos_ >= bytes_.size()) return traits_type::eof();
        current_ = bytes_[pos_];
        setg(&current_, &current_, &current_ + 1);
        ++pos_;
        return traits_type::to_int_type(current_);
    }

private:
    std::string bytes_;
    std::size_t failAfter_;
    std::size_t pos_ = 0;
    char current_ = 0;
};
