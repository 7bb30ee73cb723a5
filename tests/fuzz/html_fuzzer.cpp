// Fuzzes the web page export: any crossword the reader accepts goes into the page. The puzzle's
// data is JSON the page can read, and nothing of the crossword's text ends the page's script
// early or opens markup of its own.
#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "model/cross.h"
#include "model/look.h"
#include "model_driver.h"
#include "render/export_html.h"
#include "render/export_render.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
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
    PrintChoice choice;
    // A title of the input's first bytes: the user's own text, markup and all.
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 16); ++i) {
        choice.title += QChar(data[i]);
    }
    const QByteArray data_json = PlayerData(*crossword, choice.title);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data_json, &error);
    fuzz::Require(error.error == QJsonParseError::NoError && document.isObject(),
                  "the puzzle's data is no JSON object");

    const QByteArray page = HtmlBytes(*crossword, choice);
    fuzz::Require(page.startsWith("<!DOCTYPE html>"), "the page has no doctype");
    // The template's own scripts end the same number of times whatever the crossword holds.
    static const qsizetype scriptEnds = [] {
        std::istringstream empty("1 2\r\n*A\r\n\r\n*_\r\n");
        const auto plain = krizovka::Create(empty, nullptr);
        return HtmlBytes(*plain, PrintChoice{}).toLower().count("</script");
    }();
    fuzz::Require(page.toLower().count("</script") == scriptEnds,
                  "the crossword's text ends a script of the page");
    fuzz::Require(QString::fromUtf8(page).toUtf8() == page, "the page is not UTF-8");
    return 0;
}
