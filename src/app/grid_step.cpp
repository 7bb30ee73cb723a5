// Packing undo steps: small ones as they are, whole-grid ones compressed.
#include "app/grid_step.h"

#include <utility>

namespace {
// A typed letter is a few dozen bytes, where compression would only add its header; a whole
// grid repeats itself so much that zlib's fastest level makes it several times smaller.
constexpr std::size_t COMPRESS_FROM = 512;
constexpr int COMPRESSION_LEVEL = 1;
}  // namespace

GridStep::GridStep(const QString& text, const std::string& change, ApplyChangeFn apply)
    : apply_(std::move(apply)) {
    setText(text);
    const auto size = static_cast<qsizetype>(change.size());
    if (change.size() >= COMPRESS_FROM) {
        packed_ = qCompress(reinterpret_cast<const uchar*>(change.data()), size, COMPRESSION_LEVEL);
        compressed_ = true;
    } else {
        packed_ = QByteArray(change.data(), size);
    }
    packed_.squeeze();
}

std::string GridStep::Change() const {
    if (!compressed_) return packed_.toStdString();
    return qUncompress(packed_).toStdString();
}

void GridStep::undo() { apply_(Change(), false, solvingTime); }

void GridStep::redo() {
    if (firstRedo_) {
        firstRedo_ = false;
        return;
    }
    apply_(Change(), true, solvingTime);
}
