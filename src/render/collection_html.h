// A collection as one web page: the list of its puzzles, each solved in the same player.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "design/grade.h"

class krizovka;

struct CollectionEntry {
    const krizovka* crossword = nullptr;
    design::Grade grade = design::Grade::Medium;
};

// The whole page (UTF-8): the player once, the puzzles' data (solutions hidden as on the
// page of one puzzle) and the list that opens them; offline, no network.
QByteArray CollectionHtml(const std::vector<CollectionEntry>& entries, const QString& title);
