// "Vytvor zbierku...": the collection's choices, then its puzzles made with progress and a cancel.
#pragma once

class QWidget;

// Asks for the collection, makes it on a worker thread and tells how it ended.
void RunCollectionDialog(QWidget* parent);
