// Fuzzes page layout and export: any crossword the reader accepts, up to 30×30 cells, goes on
// A4 pages and into PDF, PNG, SVG and ipuz. Each ends; the SVG is well-formed XML, the ipuz
// JSON with no control character but the line break between a legend's two words, the PNG a
// picture and the PDF a whole document.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "model/cross.h"
#include "model/look.h"
#include "model_driver.h"
#include "render/export_render.h"
#include "render/textures.h"

namespace {

// The look the exports are drawn in, with the shipped textures.
AppearanceSettings& Look() {
    static AppearanceSettings look;
    return look;
}

using fuzz::Require;

bool HoldsControlCharacter(const QJsonValue& value) {
    if (value.isString()) {
        for (const QChar c : value.toString()) {
            // A legend of both words shows them on two lines: that line break is meant.
            if ((c.unicode() < 0x20 && c != QLatin1Char('\n')) || c.unicode() == 0x7f) {
                std::fprintf(stderr, "control character in \"%s\"\n", qPrintable(value.toString()));
                return true;
            }
        }
        return false;
    }
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            if (HoldsControlCharacter(item)) return true;
        }
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (HoldsControlCharacter(QJsonValue(it.key())) || HoldsControlCharacter(it.value())) {
                return true;
            }
        }
    }
    return false;
}

void CheckSvg(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) reader.readNext();
    Require(!reader.hasError(), "the SVG is not well-formed XML");
}

void CheckIpuz(const QByteArray& ipuz) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(ipuz, &error);
    Require(error.error == QJsonParseError::NoError && document.isObject(), "the ipuz is no JSON");
    Require(!HoldsControlCharacter(document.object()), "the ipuz holds a control character");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    LoadTextureTiles(Look());
    Look().ApplyTexture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::unique_ptr<krizovka> crossword;
    try {
        crossword = krizovka::Create(in, nullptr);
    } catch (const CrosswordIoError&) {
        return 0;
    }
    crossword->look = &Look();
    // A 300 dpi picture of a larger grid takes more memory than a fuzzer run allows.
    if (crossword->rows * crossword->cols > 900) return 0;

    PrintChoice choice;
    choice.puzzle = size % 3 != 1;
    choice.solution = size % 3 != 0;
    choice.blackAndWhite = size % 2 == 0;
    choice.timeLine = size % 5 == 0;
    // A title of the input's first printable bytes: the title is the user's own text.
    if (size > 0 && data[0] % 4 == 0) {
        for (std::size_t i = 0; i < std::min<std::size_t>(size, 12); ++i) {
            if (data[i] >= 32 && data[i] != 127) choice.title += QChar(data[i]);
        }
    }

    // One format an input, so that a 20×20 grid stays well inside the time a hang is given.
    // A picture of a larger grid (100×8 is 10 million pixels) takes this build longer than
    // that: such a grid goes through the pages of a PDF instead.
    int format = static_cast<int>(size % 4);
    if (format == 1 && crossword->rows * crossword->cols > 400) format = 0;
    switch (format) {
        case 0: {
            // Through the pages of a PDF: the page layout of a grid of any shape.
            const QByteArray pdf = ExportBytes(ExportFormat::Pdf, *crossword, choice);
            Require(pdf.startsWith("%PDF") && pdf.contains("%%EOF"), "the PDF is not whole");
            break;
        }
        case 1: {
            const QByteArray png = ExportBytes(ExportFormat::Png, *crossword, choice);
            Require(!QImage::fromData(png, "PNG").isNull(), "the PNG is no picture");
            break;
        }
        case 2:
            CheckSvg(ExportBytes(ExportFormat::Svg, *crossword, choice));
            break;
        default:
            CheckIpuz(ExportBytes(ExportFormat::Ipuz, *crossword, choice));
    }
    return 0;
}
