// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/night_chart/night_chart_window.h"

#include "chart/coast.h"
#include "chart/mercator.h"
#include "chart/shipped_lights.h"
#include "ui/night_chart/light_pane.h"
#include "ui/night_chart/lights_in_view_model.h"
#include "ui/night_chart/lights_reading.h"
#include "ui/night_chart/night_chart.h"
#include "ui/night_chart/night_chart_view.h"
#include "ui/saved_place.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <numeric>
#include <utility>

namespace vardelume {

using namespace chart;

namespace {

const QString Group = QStringLiteral("NightChart");
constexpr int NearestShown = 6; // lights a question of passage shows around the vessel

} // namespace

NightChartWindow::NightChartWindow(Clock &clock, QList<ChartedLight> lights, QWidget *parent, QString opened)
    : QMainWindow(parent), chart_(std::make_unique<NightChart>(clock)), opened_(std::move(opened))
{
    if (parent) // a view within the window given
        setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("NightChartWindow"));
    setWindowTitle(tr("Vardelume Night Chart"));
    setAccessibleName(tr("Night chart"));
    chart_->setLights(std::move(lights));
    buildPanes();
    buildTools();
    resize(1280, 800);
    restoreSettings();
    // The view kept is of the program's own coast; a file's lights are shown whole.
    if (!opened_.isEmpty())
        view_->showAllLights();
    refreshList();
}

// The chart view lets go of the chart's lights as it is hidden, while the chart is still there.
NightChartWindow::~NightChartWindow()
{
    hide();
}

void NightChartWindow::buildPanes()
{
    view_ = new NightChartView(*chart_, this);
    pane_ = new LightPane(*chart_, this);
    model_ = new LightsInViewModel(*chart_, this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(LightsInViewModel::SortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("LightsInView"));
    table_->setAccessibleName(tr("Lights in view"));
    table_->setAccessibleDescription(tr("Each light in view: its name, characteristic, and from the vessel its "
                                        "bearing, distance and the colour seen"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(LightsInViewModel::Distance, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setWordWrap(false);
    fitColumns();

    auto *side = new QSplitter(Qt::Vertical, this);
    side->setObjectName(QStringLiteral("sideSplitter"));
    // The pane's words wrap; at a small size they scroll rather than squeeze into one another.
    auto *paneScroll = new QScrollArea(this);
    paneScroll->setObjectName(QStringLiteral("lightPaneScroll"));
    paneScroll->setWidget(pane_);
    paneScroll->setWidgetResizable(true);
    paneScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paneScroll->setFrameShape(QFrame::NoFrame);
    side->addWidget(paneScroll);
    side->addWidget(table_);
    side->setChildrenCollapsible(false);
    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("chartSplitter"));
    split->addWidget(view_);
    split->addWidget(side);
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({840, 440}); // room for every column of the list at the window's first size
    setCentralWidget(split);

    connect(view_, &NightChartView::viewportChanged, this, &NightChartWindow::refreshList);
    connect(chart_.get(), &NightChart::sightChanged, this, &NightChartWindow::refreshList);
    connect(chart_.get(), &NightChart::selectionChanged, this, &NightChartWindow::showSelectionInTable);
    connect(chart_.get(), &NightChart::identitiesHiddenChanged, this, [this] { showSelectionInTable(chart_->selected()); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NightChartWindow::tableSelectionChanged);
    auto *pointer = new QLabel(this);
    pointer->setObjectName(QStringLiteral("pointer"));
    statusBar()->addPermanentWidget(pointer);
    // A coast that does not read leaves lights on an empty sea: the window says so, not only stderr.
    if (Coast::stored().isEmpty()) {
        auto *noCoast = new QLabel(tr("No coast: %1").arg(Coast::storedError()), this);
        noCoast->setObjectName(QStringLiteral("NoCoast"));
        statusBar()->addPermanentWidget(noCoast);
    }
    connect(view_, &NightChartView::hint, this, [this](const QString &text) { statusBar()->showMessage(text, 8000); });
    connect(view_, &NightChartView::pointerAt, pointer,
            [pointer](QPointF at) {
                pointer->setText(positionText(ChartViewport::positionOf(at)));
            });
}

// Every column in view at the window's first size: the name takes what the others leave, and they are as
// wide as their heading or their widest likely value (measured, not read from every row).
void NightChartWindow::fitColumns()
{
    QHeaderView *header = table_->horizontalHeader();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(24);
    const QFontMetrics metrics = table_->fontMetrics();
    const auto fit = [&](int column, const QString &widest) {
        const QString heading = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        table_->setColumnWidth(column, std::max(metrics.horizontalAdvance(widest), header->fontMetrics().horizontalAdvance(heading)) + 18);
    };
    fit(LightsInViewModel::Characteristic, QStringLiteral("Fl(2)WR.10s"));
    fit(LightsInViewModel::Bearing, QStringLiteral("000.0°"));
    fit(LightsInViewModel::Distance, QStringLiteral("00.00 M"));
    fit(LightsInViewModel::ColourSeen, QStringLiteral("W/R/G"));
    header->setSectionResizeMode(LightsInViewModel::Name, QHeaderView::Stretch);
}

void NightChartWindow::buildTools()
{
    auto *tools = addToolBar(tr("Chart"));
    tools->setObjectName(QStringLiteral("chartTools"));
    tools->setMovable(false);
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("find"));
    find_->setPlaceholderText(tr("Find a light by name or number"));
    find_->setAccessibleName(tr("Find a light"));
    find_->setClearButtonEnabled(true);
    find_->setMaximumWidth(280);
    connect(find_, &QLineEdit::textEdited, this, &NightChartWindow::findLight);
    connect(find_, &QLineEdit::returnPressed, this, [this] { findLight(find_->text()); });
    tools->addWidget(find_);
    vessel_ = new QLineEdit(this);
    vessel_->setObjectName(QStringLiteral("vesselPosition"));
    vessel_->setPlaceholderText(tr("Vessel at, e.g. 50°08.3'N 4°59.8'W"));
    vessel_->setAccessibleName(tr("Vessel position"));
    vessel_->setToolTip(tr("Type a position and press Enter, or Shift+click the chart, or drag the vessel"));
    vessel_->setMaximumWidth(280);
    connect(vessel_, &QLineEdit::returnPressed, this, [this] { placeVessel(vessel_->text()); });
    // The vessel moved from elsewhere (the lookout under way): the field follows unless it is being typed in.
    connect(chart_.get(), &NightChart::sightChanged, vessel_, [this] {
        if (!vessel_->hasFocus() && chart_->vessel())
            vessel_->setText(positionText(*chart_->vessel()));
    });
    tools->addWidget(vessel_);
    fromVessel_ = tools->addAction(tr("From the vessel"));
    fromVessel_->setObjectName(QStringLiteral("fromVessel"));
    fromVessel_->setCheckable(true);
    fromVessel_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    fromVessel_->setToolTip(tr("Show only what the vessel sees (Ctrl+Shift+V)"));
    connect(fromVessel_, &QAction::toggled, chart_.get(), &NightChart::setFromVessel);
    ranges_ = tools->addAction(tr("Ranges"));
    ranges_->setObjectName(QStringLiteral("ranges"));
    ranges_->setCheckable(true);
    ranges_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ranges_->setToolTip(tr("Draw each light's nominal ranges as rings (Ctrl+R)"));
    connect(ranges_, &QAction::toggled, view_, &NightChartView::setRangesShown);
    QAction *whole = tools->addAction(tr("Whole coast"));
    whole->setObjectName(QStringLiteral("wholeCoast"));
    whole->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(whole, &QAction::triggered, view_, &NightChartView::showAllLights);
    if (isWindow()) { // within the learning window, that window closes
        QAction *close = new QAction(tr("Close"), this);
        close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
        connect(close, &QAction::triggered, this, &QWidget::close);
        addAction(close);
    }
    buildLightsActions(*tools);
    QAction *findKey = new QAction(this);
    findKey->setShortcut(QKeySequence::Find);
    connect(findKey, &QAction::triggered, find_, [this] { find_->setFocus(); find_->selectAll(); });
    addAction(findKey);
}

// Open lights… takes a file of any source, told by its content; Shipped lights goes back to the program's own.
void NightChartWindow::buildLightsActions(QToolBar &tools)
{
    QAction *open = tools.addAction(tr("Open lights…"));
    open->setObjectName(QStringLiteral("openLights"));
    open->setShortcut(QKeySequence::Open);
    open->setToolTip(tr("Shows the lights of a file: a list of lights (CSV), an OpenStreetMap file (Overpass JSON, "
                        "OSM XML or PBF) or an ENC cell (Ctrl+O)"));
    connect(open, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Open lights"), QString(),
            tr("Lights (*.csv *.json *.osm *.pbf *.000);;All files (*)"));
        if (!path.isEmpty())
            openLights(path);
    });
    shipped_ = tools.addAction(tr("Shipped lights"));
    shipped_->setObjectName(QStringLiteral("shippedLights"));
    shipped_->setToolTip(tr("Shows again the lights that come with the program"));
    shipped_->setEnabled(!opened_.isEmpty());
    connect(shipped_, &QAction::triggered, this, [this] {
        reading_->cancel();
        showLights(shippedLights().lights, QString());
        statusBar()->showMessage(tr("%n light(s) of %1", nullptr, chart_->count()).arg(shippedLights().sourceTitle));
    });
    reading_ = new LightsReading(*statusBar(), this);
    connect(reading_, &LightsReading::read, this, [this](const QString &path, const LightsAndLand &read) {
        // The quiz's decks of these lights are named after the file.
        const QString name = QFileInfo(path).fileName();
        showLights(read.lights.lights, name, read.land, read.coastline);
        // Lights outside the stored coast stand on the open grid; an ENC cell's note says it is not for navigation.
        const QString note = read.lights.lights.first().source == LightSource::Enc ? read.lights.lights.first().sourceNote
                                                                                  : QString();
        const int count = int(read.lights.lights.size());
        statusBar()->showMessage(note.isEmpty() ? tr("%n light(s) from %1", nullptr, count).arg(name)
                                                : tr("%n light(s) from %1: %2", nullptr, count).arg(name, note));
    });
    connect(reading_, &LightsReading::refused, this, [this](const QString &path, const QString &why) {
        statusBar()->showMessage(tr("%1 cannot be read: %2").arg(QFileInfo(path).fileName(), why));
    });
    connect(reading_, &LightsReading::cancelled, this, [this](const QString &path) {
        statusBar()->showMessage(tr("Reading %1 cancelled; the lights shown stay").arg(QFileInfo(path).fileName()));
    });
}

void NightChartWindow::openLights(const QString &path)
{
    reading_->start(path);
}

void NightChartWindow::showLights(QList<ChartedLight> lights, const QString &opened, QList<CoastRing> land,
                                  QList<QList<QPointF>> coastline)
{
    if (inPassage())
        endPassage();
    opened_ = opened;
    shipped_->setEnabled(!opened_.isEmpty());
    chart_->setCellLand(std::move(land), std::move(coastline));
    chart_->setLights(std::move(lights));
    view_->showAllLights();
    refreshList();
    emit lightsShown(opened_);
}

bool NightChartWindow::placeVessel(const QString &position)
{
    if (position.trimmed().isEmpty()) { // an empty field takes the vessel off the chart
        chart_->setVessel(std::nullopt);
        return true;
    }
    const std::optional<GeoPosition> at = readPosition(position);
    if (!at) {
        statusBar()->showMessage(tr("Not a position: %1 (write it as 50°08.3'N 4°59.8'W or 50.138 -4.997)")
                                     .arg(position));
        return false;
    }
    chart_->setVessel(*at);
    statusBar()->showMessage(tr("Vessel at %1").arg(positionText(*at)), 5000);
    return true;
}

void NightChartWindow::findLight(const QString &text)
{
    const QList<int> found = chart_->find(text);
    if (found.isEmpty()) {
        if (!text.trimmed().isEmpty())
            statusBar()->showMessage(tr("No light named or numbered \"%1\"").arg(text.trimmed()), 4000);
        return;
    }
    const qsizetype at = found.indexOf(chart_->selected());
    const int light = found[at >= 0 && sender() == find_ && !find_->isModified() ? (at + 1) % found.size() : 0];
    find_->setModified(false);
    chart_->select(light);
    view_->centreOn(light);
    statusBar()->showMessage(tr("%1 of %2 lights found").arg(found.indexOf(light) + 1).arg(found.size()), 4000);
}

void NightChartWindow::refreshList()
{
    const QRectF visible = view_->viewport().visibleChart();
    QList<int> lights;
    for (int light : chart_->inView())
        if (chart_->drawn(light) && visible.contains(chart_->place(light)))
            lights.append(light);
    syncing_ = true;
    model_->setLights(lights);
    syncing_ = false;
    showSelectionInTable(chart_->selected());
}

void NightChartWindow::showSelectionInTable(int light)
{
    // A screen reader on the chart hears the light selected.
    view_->setSelectionWords(light >= 0 ? model_->spokenText(light) : tr("No light selected"));
    if (syncing_)
        return;
    syncing_ = true;
    const int row = model_->rowOf(light);
    if (row < 0) {
        table_->clearSelection();
    } else {
        const QModelIndex index = sorted_->mapFromSource(model_->index(row, 0));
        table_->selectRow(index.row());
        table_->scrollTo(index);
    }
    syncing_ = false;
}

void NightChartWindow::tableSelectionChanged()
{
    if (syncing_)
        return;
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    syncing_ = true;
    chart_->select(sorted_->data(rows.first(), LightsInViewModel::LightRole).toInt());
    syncing_ = false;
}

void NightChartWindow::showPassage(const GeoPosition &vessel, int askedLight)
{
    if (!ownBefore_)
        ownBefore_ = Own{chart_->vessel(), fromVessel_->isChecked()};
    chart_->setVessel(vessel);
    vessel_->setText(positionText(vessel));
    fromVessel_->setChecked(true);
    chart_->setAsked(askedLight);
    // The vessel amid the nearest lights it sees, the one asked among them.
    QList<int> all(chart_->count());
    std::iota(all.begin(), all.end(), 0);
    QList<QPointF> around;
    for (int light : chart_->nearestFirst(all, vessel).mid(0, NearestShown))
        around << chart_->place(light);
    if (askedLight >= 0)
        around << chart_->place(askedLight);
    view_->showAround(ChartViewport::planeOf(vessel), around);
}

void NightChartWindow::endPassage()
{
    chart_->setAsked(-1);
    if (!ownBefore_)
        return;
    const Own own = *std::exchange(ownBefore_, std::nullopt);
    chart_->setVessel(own.vessel);
    vessel_->setText(own.vessel ? positionText(*own.vessel) : QString());
    fromVessel_->setChecked(own.fromVessel);
}

void NightChartWindow::restoreSettings()
{
    QSettings settings;
    settings.beginGroup(Group);
    if (isWindow())
        restoreSavedPlace(*this, settings.value(QStringLiteral("geometry")));
    if (settings.contains(QStringLiteral("scale")))
        restoreView(settings);
    const QString vessel = settings.value(QStringLiteral("vessel")).toString();
    if (const auto at = readPosition(vessel)) {
        chart_->setVessel(*at);
        vessel_->setText(positionText(*at));
    }
    fromVessel_->setChecked(settings.value(QStringLiteral("fromVessel"), false).toBool());
    ranges_->setChecked(settings.value(QStringLiteral("ranges"), false).toBool());
}

// A centre off the plane or a scale out of range (not a number, infinite, a typing slip) is said once on
// stderr and the view starts at its default; what is saved next is that default, never the value refused.
void NightChartWindow::restoreView(QSettings &settings)
{
    const QVariant centreRead = settings.value(QStringLiteral("centre"));
    const QVariant scaleRead = settings.value(QStringLiteral("scale"));
    bool scaleIsNumber = false;
    const QPointF centre = centreRead.toPointF();
    const double scale = scaleRead.toDouble(&scaleIsNumber);
    const bool centreStands = centreRead.canConvert<QPointF>() && ChartViewport::isCentreOnPlane(centre);
    const bool scaleStands = scaleIsNumber && ChartViewport::isScaleInRange(scale);
    if (!centreStands)
        qWarning("vardelume: the night chart's saved centre (%s) is not on the chart; it starts at its default",
                 qPrintable(centreRead.toString().isEmpty() ? QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())
                                                            : centreRead.toString()));
    if (!scaleStands)
        qWarning("vardelume: the night chart's saved scale (%s) is not one it can show; it starts at its default",
                 qPrintable(scaleRead.toString()));
    if (!centreStands || !scaleStands)
        return; // the whole list, as at a first start
    ChartViewport viewport = view_->viewport();
    viewport.setCentre(centre);
    viewport.setPixelsPerDegree(scale);
    view_->setViewport(viewport);
}

void NightChartWindow::saveSettings() const
{
    QSettings settings;
    settings.beginGroup(Group);
    if (isWindow())
        settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("centre"), view_->viewport().centre());
    settings.setValue(QStringLiteral("scale"), view_->viewport().pixelsPerDegree());
    // A question's vessel is not the learner's.
    const std::optional<GeoPosition> ownVessel = ownBefore_ ? ownBefore_->vessel : chart_->vessel();
    if (const auto vessel = ownVessel)
        settings.setValue(QStringLiteral("vessel"),
                          QStringLiteral("%1 %2").arg(vessel->latitude, 0, 'f', 6).arg(vessel->longitude, 0, 'f', 6));
    else
        settings.remove(QStringLiteral("vessel"));
    settings.setValue(QStringLiteral("fromVessel"), ownBefore_ ? ownBefore_->fromVessel : fromVessel_->isChecked());
    settings.setValue(QStringLiteral("ranges"), ranges_->isChecked());
}

void NightChartWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    event->accept();
}

} // namespace vardelume
