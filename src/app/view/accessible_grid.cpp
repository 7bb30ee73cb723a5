// The grid as an accessible table: one child a cell, named from the crossword as it is now.
#include "app/view/accessible_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <string>
#include <vector>

#include "app/view/picture.h"
#include "io/qtext.h"
#include "model/cell_speech.h"
#include "model/cross.h"

namespace {

// Presents the crossword widget to accessibility clients as a table. A factory registered with Qt
// builds an AccessibleGrid for a PictureBox; the grid creates cell interfaces on request and
// caches their ids by row-major index. A cell holds just its position and a guarded widget
// pointer, so its answers follow the crossword currently shown. After a change,
// AnnounceGridChanges has the grid compare the present names and cursor with those it last told
// and send events for the differences. Another crossword or a changed cell count brings a model
// reset instead of that comparison.
std::size_t CellCount(const krizovka& k) {
    return static_cast<std::size_t>(k.rows) * static_cast<std::size_t>(k.cols);
}

// Each cell's name by itself, without the word the cursor cell adds.
std::vector<std::string> OwnNames(const krizovka& k) {
    std::vector<std::string> names;
    names.reserve(CellCount(k));
    // Row by row, so that a name's place equals its child index: with 10 columns, row 2, column 3
    // is name 23.
    for (int r = 0; r < k.rows; ++r) {
        for (int c = 0; c < k.cols; ++c) names.push_back(CellSpeech(k, k.At(r, c)));
    }
    return names;
}

// One cell; it keeps only its position and reads the crossword whenever it is asked.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(PictureBox* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}

    // A client may hold a cell after the widget is gone or a smaller crossword has been opened;
    // either makes it invalid. Negative positions need no test, because cellAt creates cells only
    // inside the grid.
    bool isValid() const override {
        const krizovka* k = Crossword();
        return k != nullptr && row_ < k->rows && col_ < k->cols;
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        const krizovka* k = Crossword();
        // This also rejects a null k, so it has to come before the dereference below.
        if (!isValid()) return {};
        const policko& cell = k->At(row_, col_);
        switch (t) {
            case QAccessible::Name:
                return FromCp1250(cell.cursor ? CursorCellSpeech(*k, cell) : CellSpeech(*k, cell));
            case QAccessible::Description:
                // The cursor cell offers its whole word, to be read on request.
                return cell.cursor ? FromCp1250(WordSpeech(*k)) : QString();
            default:
                return {};
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        const krizovka* k = Crossword();
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const policko& cell = k->At(row_, col_);
        s.focusable = cell.IsLetter();
        // Focus needs both the cursor and a focused widget, while selected follows the cursor
        // alone and so stays set in a window in the background.
        s.focused = cell.cursor && grid_->hasFocus();
        s.readOnly = cell.IsLegend();
        s.selectable = cell.IsLetter();
        s.selected = cell.cursor;
        return s;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const policko& cell = Crossword()->At(row_, col_);
        // The cell's edges are in crossword pixels; ToView applies the zoom, and only the corner
        // then needs moving to screen coordinates, since the size is the same there.
        const QRect local = grid_->ToView(cell.Left(), cell.Top(), cell.Right(), cell.Bottom());
        return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result is a void pointer, so the cast to the table cell base must happen first: with
        // two base classes that part lies at another address than the object itself.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return isValid() && Crossword()->At(row_, col_).cursor; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const krizovka* Crossword() const { return grid_ ? grid_->Crossword() : nullptr; }

    // Becomes null when the widget is destroyed, which Crossword() turns into "no crossword".
    QPointer<PictureBox> grid_;
    int row_;
    int col_;
};

// The picture widget as a table of the crossword's cells. It remembers what it last told, so
// that each step is announced by what it changed.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(PictureBox* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The cells are registered with Qt's accessibility cache and would stay there after the grid
    // is gone.
    ~AccessibleGrid() override { DropCells(); }

    PictureBox* Grid() const { return static_cast<PictureBox*>(widget()); }
    const krizovka* Crossword() const { return Grid()->Crossword(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return Crossword() ? QStringLiteral("Krížovka") : QStringLiteral("Žiadna krížovka");
        }
        if (t == QAccessible::Description && Crossword())
            return FromCp1250(WordSpeech(*Crossword()));
        return QAccessibleWidget::text(t);
    }

    int childCount() const override {
        const krizovka* k = Crossword();
        return k ? k->rows * k->cols : 0;
    }
    QAccessibleInterface* child(int index) const override {
        const krizovka* k = Crossword();
        // Without columns childCount() is 0, so the division below is never reached with a zero
        // divisor.
        if (k == nullptr || index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / k->cols, index % k->cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        const krizovka* k = Crossword();
        // A cell of another grid is refused. Comparing with this works because Qt caches one
        // interface per object, so the cell's table() query returns this very grid.
        if (cell == nullptr || k == nullptr || cell->table() != this) return -1;
        return cell->rowIndex() * k->cols + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const krizovka* k = Crossword();
        if (k == nullptr) return nullptr;
        const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
        const double zoom = Grid()->Zoom();
        // Undoes the zoom first, then divides by the cell size in crossword pixels.
        const int row = static_cast<int>(local.y() / zoom) / CELL_HEIGHT;
        const int col = static_cast<int>(local.x() / zoom) / CELL_WIDTH;
        // The signs are tested on local itself, because the conversion rounds toward zero: a point
        // one pixel left of the grid would otherwise count as column 0.
        if (local.x() < 0 || local.y() < 0 || row >= k->rows || col >= k->cols) return nullptr;
        return cellAt(row, col);
    }
    // The cursor cell, whether or not the widget has focus; the selection methods below reuse it
    // as the one selected cell.
    QAccessibleInterface* focusChild() const override {
        const krizovka* k = Crossword();
        if (k == nullptr || k->currentCell == nullptr) return nullptr;
        return cellAt(k->currentCell->row, k->currentCell->col);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const krizovka* k = Crossword();
        if (k == nullptr || row < 0 || column < 0 || row >= k->rows || column >= k->cols) {
            return nullptr;
        }
        // Has to precede the lookup, because an index has meaning only for one column count: 23 is
        // row 2, column 3 with 10 columns, but row 1, column 11 with 12.
        KeepShape(*k);
        const int index = row * k->cols + column;
        if (const auto found = cells_.constFind(index); found != cells_.constEnd()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* cell = new AccessibleCell(Grid(), row, column);
        // Registration hands the cell to Qt's cache; the grid keeps the id and later deletes the
        // cell through it in DropCells.
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return focusChild() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QAccessibleInterface* cursor = focusChild();
        return cursor ? QList<QAccessibleInterface*>{cursor} : QList<QAccessibleInterface*>{};
    }
    QString columnDescription(int column) const override {
        return QStringLiteral("stĺpec %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QStringLiteral("riadok %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Crossword() ? Crossword()->cols : 0; }
    int rowCount() const override { return Crossword() ? Crossword()->rows : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    void Announce();

private:
    void TellRenamed(const std::vector<std::string>& names, int cursor) const;
    void TellCursor(int cursor, std::string name, bool fresh);
    // Cells of a crossword of another shape are gone; a reader asks for the new ones.
    void KeepShape(const krizovka& k) const {
        // Another crossword of the same shape keeps the cells, as they read their content anew at
        // each question. The initial -1 makes the first call record a shape.
        if (k.rows == rows_ && k.cols == cols_) return;
        DropCells();
        rows_ = k.rows;
        cols_ = k.cols;
    }
    void DropCells() const {
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }
    void Tell(QAccessibleInterface* cell, QAccessible::Event type) const {
        // child() gives null for an index outside the grid; there is then nothing to tell about.
        if (cell == nullptr) return;
        QAccessibleEvent event(cell, type);
        QAccessible::updateAccessibility(&event);
    }

    // Mutable because cells are created and dropped inside const queries such as cellAt.
    mutable QHash<int, QAccessible::Id> cells_;
    mutable int rows_ = -1;
    mutable int cols_ = -1;
    // What was last told: each cell's own name, the cursor's place and its whole name.
    const krizovka* told_ = nullptr;
    std::vector<std::string> names_;
    // Child index of the cursor cell when last told, -1 for none.
    int cursor_ = -1;
    std::string cursorName_;
    // Whether the grid had focus at the last telling; it lets a returning focus be announced
    // although the cursor has not moved.
    bool focusTold_ = false;
};

void AccessibleGrid::Announce() {
    const krizovka* k = Crossword();
    // The null test must stand before CellCount, which dereferences k. The count catches a
    // crossword that changed size while keeping its address.
    const bool fresh = k != told_ || k == nullptr || names_.size() != CellCount(*k);
    if (fresh) {
        // Old cells go before the reset is sent, so a client that asks during the event gets cells
        // of the new shape.
        if (k != nullptr) KeepShape(*k);
        QAccessibleTableModelChangeEvent reset(Grid(),
                                               QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
    // Kept only for comparing addresses; it is never dereferenced, so the old crossword may
    // already be gone.
    told_ = k;
    if (k == nullptr) {
        names_.clear();
        cursor_ = -1;
        return;
    }
    std::vector<std::string> names = OwnNames(*k);
    const policko* cell = k->currentCell;
    const int cursor = cell ? cell->row * k->cols + cell->col : -1;
    // Only when not fresh is names_ known to have as many entries as names, which the comparison
    // by index relies on.
    if (!fresh) TellRenamed(names, cursor);
    TellCursor(cursor, cell ? CursorCellSpeech(*k, *cell) : std::string(), fresh);
    // Replaced last, since TellRenamed still needs the old names.
    names_ = std::move(names);
}

void AccessibleGrid::TellRenamed(const std::vector<std::string>& names, int cursor) const {
    // The cursor cell is told on its own, with its word.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // These are names without the cursor's word, so a cell the cursor merely left counts as
        // unchanged and is not announced.
        if (names[i] != names_[i] && static_cast<int>(i) != cursor) {
            Tell(child(static_cast<int>(i)), QAccessible::NameChanged);
        }
    }
}

void AccessibleGrid::TellCursor(int cursor, std::string name, bool fresh) {
    // Focus moves only within a grid that has it; a grid in the background keeps quiet.
    const bool focused = Grid()->hasFocus();
    // With focus, a move from cell 23 to 24 sends Focus for 24; a letter typed without moving
    // sends NameChanged for the same cell. One event suffices, as a client reads the name on
    // focus. Without focus, a changed cursor name still goes out as NameChanged.
    if (cursor >= 0 && focused && (fresh || cursor != cursor_ || !focusTold_)) {
        Tell(child(cursor), QAccessible::Focus);
    } else if (cursor >= 0 && name != cursorName_) {
        Tell(child(cursor), QAccessible::NameChanged);
    }
    // Recorded even when no event went out, so that losing focus makes the next focused call
    // announce the cursor cell again.
    focusTold_ = focused;
    cursor_ = cursor;
    cursorName_ = std::move(name);
}

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
    // Qt offers each object to the factories by class name; null leaves it to others. The name
    // test is what justifies the static cast below.
    if (className != QLatin1String("PictureBox") || object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    return new AccessibleGrid(static_cast<PictureBox*>(object));
}

}  // namespace

void InstallGridAccessibility() {
    // Each PictureBox constructor calls this; the static initialiser runs once, so the factory is
    // not registered again for a second widget.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceGridChanges(PictureBox* grid) {
    if (!QAccessible::isActive()) return;
    // Qt returns the cached interface on later calls, so what was last told survives between
    // announcements. The cast yields null if there is no interface or it is of another kind.
    auto* table = dynamic_cast<AccessibleGrid*>(QAccessible::queryAccessibleInterface(grid));
    if (table != nullptr) table->Announce();
}
