// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kirobu::fuzz {

// A byte string made of pieces of immutable shared buffers. Copies and edits share every range
// they leave alone, so a 2.6 MB database costs nothing to copy and an appended record costs one
// small piece; only bytes that are written are ever stored again.
class SharedBytes {
public:
    SharedBytes() = default;
    explicit SharedBytes(std::string bytes) { Append(std::move(bytes)); }
    // The range [offset, offset + length) of a buffer that stays unchanged.
    SharedBytes(std::shared_ptr<const std::string> buffer, std::size_t offset, std::size_t length) {
        Push({std::move(buffer), offset, length});
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // At most length bytes from offset, like std::string::substr, sharing the buffers.
    SharedBytes Slice(std::size_t offset, std::size_t length = std::string::npos) const {
        SharedBytes slice;
        const std::size_t end = std::min(size_, offset + std::min(length, size_));
        std::size_t at = 0;
        for (const Piece& piece : pieces_) {
            const std::size_t from = std::max(offset, at);
            const std::size_t to = std::min(end, at + piece.length);
            if (from < to) slice.Push({piece.buffer, piece.offset + (from - at), to - from});
            at += piece.length;
            if (at >= end) break;
        }
        return slice;
    }

    // Copies length bytes from offset to out; the range must lie inside.
    void CopyTo(std::size_t offset, std::size_t length, char* out) const {
        std::size_t at = 0;
        for (const Piece& piece : pieces_) {
            if (length == 0) break;
            if (offset < at + piece.length) {
                const std::size_t skip = offset - at;
                const std::size_t take = std::min(length, piece.length - skip);
                std::memcpy(out, piece.View().data() + skip, take);
                out += take;
                offset += take;
                length -= take;
            }
            at += piece.length;
        }
    }

    std::string Text(std::size_t offset = 0, std::size_t length = std::string::npos) const {
        const SharedBytes slice = Slice(offset, length);
        std::string text(slice.size(), '\0');
        slice.CopyTo(0, slice.size(), text.data());
        return text;
    }

    void Append(std::string bytes) {
        if (bytes.empty()) return;
        const std::size_t length = bytes.size();
        Push({std::make_shared<const std::string>(std::move(bytes)), 0, length});
    }
    void Append(const SharedBytes& other) {
        for (const Piece& piece : other.pieces_) Push(piece);
    }

    // Writes bytes at offset, filling any gap before it with zero bytes.
    void Overwrite(std::size_t offset, std::string_view bytes) {
        SharedBytes result = Slice(0, offset);
        if (offset > size_) result.Append(std::string(offset - size_, '\0'));
        result.Append(std::string(bytes));
        result.Append(Slice(offset + bytes.size()));
        *this = std::move(result);
    }
    // Cuts to length or extends with zero bytes.
    void Resize(std::size_t length) {
        if (length > size_) {
            Append(std::string(length - size_, '\0'));
        } else {
            *this = Slice(0, length);
        }
    }
    void Erase(std::size_t offset, std::size_t length) {
        SharedBytes result = Slice(0, offset);
        result.Append(Slice(offset + length));
        *this = std::move(result);
    }

    // Ranges taken from the same place of the same buffer are equal without being compared.
    bool operator==(const SharedBytes& other) const {
        if (size_ != other.size_) return false;
        std::size_t i = 0, iSkip = 0, j = 0, jSkip = 0;
        while (i < pieces_.size() && j < other.pieces_.size()) {
            const Piece& a = pieces_[i];
            const Piece& b = other.pieces_[j];
            const std::size_t take = std::min(a.length - iSkip, b.length - jSkip);
            const char* pa = a.View().data() + iSkip;
            const char* pb = b.View().data() + jSkip;
            if (pa != pb && std::memcmp(pa, pb, take) != 0) return false;
            iSkip += take;
            jSkip += take;
            if (iSkip == a.length) ++i, iSkip = 0;
            if (jSkip == b.length) ++j, jSkip = 0;
        }
        return true;
    }

private:
    struct Piece {
        std::shared_ptr<const std::string> buffer;
        std::size_t offset = 0;
        std::size_t length = 0;
        std::string_view View() const { return std::string_view(*buffer).substr(offset, length); }
    };

    // Adds a piece at the end, joined to the last one when it continues it in the same buffer.
    void Push(Piece piece) {
        if (piece.length == 0) return;
        size_ += piece.length;
        if (!pieces_.empty()) {
            Piece& last = pieces_.back();
            if (last.buffer == piece.buffer && last.offset + last.length == piece.offset) {
                last.length += piece.length;
                return;
            }
        }
        pieces_.push_back(std::move(piece));
    }

    std::vector<Piece> pieces_;
    std::size_t size_ = 0;
};

}  // namespace kirobu::fuzz
