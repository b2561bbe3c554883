// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lookout/lookout_page.h"

#include "chart/entry_speech.h"
#include "ui/lookout/panorama.h"
#include "ui/night_chart/night_chart.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vardelume {

using namespace chart;

namespace {

const QString Group = QStringLiteral("Lookout");
constexpr int Fields[] = {90, 180, 360};

template <typename Spin>
Spin *spin(QWidget *parent, const QString &name, const QString &accessible, const QString &suffix)
{
    auto *box = new Spin(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

LookoutPage::LookoutPage(NightChart &chart, Clock &clock, ToneSinkFactory toneSink, QWidget *parent)
    : QWidget(parent), chart_(chart), clock_(clock), lampTone_(std::move(toneSink)), timer_(clock.createTimer())
{
    setObjectName(QStringLiteral("LookoutView"));
    setAccessibleName(tr("Lookout"));
    horizon_.setLights(chart_.lights());
    panorama_ = new Panorama(chart_, this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("LookoutLights"));
    list_->setAccessibleName(tr("Lights in view from the lookout"));
    list_->setAccessibleDescription(tr("Each light the lookout sees, by bearing: its colour, rhythm, bearing and distance"));
    list_->setMaximumHeight(list_->fontMetrics().height() * 6 + 8);
    told_ = new QLabel(this);
    told_->setObjectName(QStringLiteral("LookoutTold"));
    told_->setAccessibleName(tr("Light chosen"));
    told_->setWordWrap(true);
    told_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *column = new QVBoxLayout(this);
    column->addWidget(buildVesselRow());
    column->addWidget(buildPassageRow());
    column->addWidget(panorama_, 1);
    column->addWidget(told_);
    column->addWidget(list_);
    connectChart();
    restoreSettings();
    refresh();
}

LookoutPage::~LookoutPage()
{
    timer_->stop();
    lampTone_.setEnabled(false);
}

QWidget *LookoutPage::buildVesselRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    position_ = new QLineEdit(row);
    position_->setObjectName(QStringLiteral("LookoutPosition"));
    position_->setAccessibleName(tr("Vessel position"));
    position_->setPlaceholderText(tr("Vessel at, e.g. 50°18.9'N 4°38.2'W"));
    connect(position_, &QLineEdit::returnPressed, this, [this] {
        if (const auto at = readPosition(position_->text()))
            chart_.setVessel(*at);
        else
            told_->setText(tr("Not a position: %1 (write it as 50°08.3'N 4°59.8'W or 50.138 -4.997)").arg(position_->text()));
    });
    heading_ = spin<QSpinBox>(row, QStringLiteral("LookoutHeading"), tr("Heading"), QStringLiteral("°"));
    heading_->setRange(0, 359);
    heading_->setWrapping(true);
    connect(heading_, &QSpinBox::valueChanged, this, [this](int degrees) { setHeading(degrees); });
    speed_ = spin<QDoubleSpinBox>(row, QStringLiteral("LookoutSpeed"), tr("Speed"), tr(" kn"));
    speed_->setRange(0, VesselUnderWay::MostKnots);
    speed_->setDecimals(1);
    connect(speed_, &QDoubleSpinBox::valueChanged, this, [this](double knots) { setSpeed(knots); });
    eye_ = spin<QDoubleSpinBox>(row, QStringLiteral("LookoutEye"), tr("Height of eye"), tr(" m"));
    eye_->setRange(0, 200);
    eye_->setDecimals(1);
    visibility_ = spin<QDoubleSpinBox>(row, QStringLiteral("LookoutVisibility"), tr("Visibility"), tr(" M"));
    visibility_->setRange(0.1, 100);
    visibility_->setDecimals(1);
    const auto night = [this] { setConditions({eye_->value(), visibility_->value()}); };
    connect(eye_, &QDoubleSpinBox::valueChanged, this, night);
    connect(visibility_, &QDoubleSpinBox::valueChanged, this, night);
    field_ = new QComboBox(row);
    field_->setObjectName(QStringLiteral("LookoutField"));
    field_->setAccessibleName(tr("Field of view"));
    field_->addItems({tr("90°"), tr("180°"), tr("All round")});
    connect(field_, &QComboBox::currentIndexChanged, this, [this](int index) { setField(Fields[std::clamp(index, 0, 2)]); });
    const auto labelled = [&](const QString &text, QWidget *field) {
        auto *label = new QLabel(text, row);
        label->setBuddy(field);
        layout->addWidget(label);
        layout->addWidget(field);
    };
    labelled(tr("&Vessel at"), position_);
    labelled(tr("&Heading"), heading_);
    labelled(tr("&Speed"), speed_);
    labelled(tr("&Eye"), eye_);
    labelled(tr("V&isibility"), visibility_);
    labelled(tr("&Field"), field_);
    layout->addStretch(1);
    return row;
}

QWidget *LookoutPage::buildPassageRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    underWayButton_ = new QPushButton(tr("&Under way"), row);
    underWayButton_->setObjectName(QStringLiteral("LookoutUnderWay"));
    underWayButton_->setCheckable(true);
    underWayButton_->setToolTip(tr("The vessel runs on at her heading and speed; press again to pause"));
    connect(underWayButton_, &QPushButton::toggled, this, &LookoutPage::setUnderWay);
    rate_ = new QComboBox(row);
    rate_->setObjectName(QStringLiteral("LookoutRate"));
    rate_->setAccessibleName(tr("Rate of the passage"));
    rate_->addItems({tr("Real time"), tr("10 times"), tr("60 times")});
    connect(rate_, &QComboBox::currentIndexChanged, this, &LookoutPage::setRate);
    auto *back = new QPushButton(tr("− 1 min"), row);
    back->setObjectName(QStringLiteral("LookoutBack"));
    back->setAccessibleName(tr("A minute back"));
    back->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(back, &QPushButton::clicked, this, [this] { stepMinutes(-1); });
    auto *on = new QPushButton(tr("+ 1 min"), row);
    on->setObjectName(QStringLiteral("LookoutOn"));
    on->setAccessibleName(tr("A minute on"));
    on->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period));
    connect(on, &QPushButton::clicked, this, [this] { stepMinutes(1); });
    tone_ = new QCheckBox(tr("&Tone of the light chosen"), row);
    tone_->setObjectName(QStringLiteral("LookoutTone"));
    tone_->setToolTip(tr("A soft tone sounds while the light chosen is lit, so that its flashes can be counted by ear"));
    connect(tone_, &QCheckBox::toggled, this, [this](bool enabled) {
        lampTone_.setEnabled(enabled);
        soundSelected();
    });
    layout->addWidget(underWayButton_);
    auto *rateLabel = new QLabel(tr("&Rate"), row);
    rateLabel->setBuddy(rate_);
    layout->addWidget(rateLabel);
    layout->addWidget(rate_);
    layout->addWidget(back);
    layout->addWidget(on);
    layout->addWidget(tone_);
    layout->addStretch(1);
    return row;
}

void LookoutPage::connectChart()
{
    connect(&chart_, &NightChart::lightsReplaced, this, [this] { horizon_.setLights(chart_.lights()); });
    connect(&chart_, &NightChart::sightChanged, this, &LookoutPage::chartSightChanged);
    connect(&chart_, &NightChart::lightsChanged, this, [this](const QList<int> &lights) {
        if (panorama_->selected() >= 0 && lights.contains(panorama_->selected()))
            soundSelected();
    });
    connect(&chart_, &NightChart::selectionChanged, this, [this](int light) {
        panorama_->setSelected(light);
        soundSelected();
    });
    connect(&chart_, &NightChart::askedChanged, this, &LookoutPage::askedChanged);
    connect(panorama_, &Panorama::lightChosen, this, [this](int light) { choose(light); });
    connect(panorama_, &Panorama::selectionMoved, this, [this](int light) { chart_.select(light); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < list_->count() && list_->item(row)->data(Qt::UserRole).toInt() >= 0)
            chart_.select(list_->item(row)->data(Qt::UserRole).toInt());
    });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { choose(item->data(Qt::UserRole).toInt()); });
}

// The chart's vessel moved (dragged, typed, a question's): she is placed there afresh.
void LookoutPage::chartSightChanged()
{
    if (movingVessel_)
        return;
    if (chart_.vessel() != onChart_) {
        onChart_ = chart_.vessel();
        vessel_.place(chart_.vessel());
        chart_.setTrack(vessel_.track());
    }
    refresh();
}

void LookoutPage::refresh()
{
    const auto at = vessel_.position();
    if (!position_->hasFocus()) // not while a position is being typed
        position_->setText(at ? positionText(*at) : QString());
    seen_ = at ? horizon_.from(*at) : QList<HorizonLight>{};
    panorama_->show(vessel_.headingDegrees(), seen_, horizon_.conditions());
    chart_.setWatched(isVisible() ? panorama_->lightsShown() : QList<int>{});
    fillList();
}

void LookoutPage::fillList()
{
    const QStringList lines = spokenLights();
    const QList<int> lights = panorama_->lightsShown();
    bool same = list_->count() == lines.size() && !lines.isEmpty();
    for (int i = 0; same && i < lines.size(); ++i)
        same = list_->item(i)->text() == lines[i] && list_->item(i)->data(Qt::UserRole).toInt() == lights[i];
    if (same)
        return; // a screen reader in the list keeps its place
    const QSignalBlocker quiet(list_);
    list_->clear();
    if (lines.isEmpty()) { // a screen reader hears that the horizon is empty, not an empty list
        auto *none = new QListWidgetItem(tr("No light in view from here tonight"), list_);
        none->setData(Qt::UserRole, -1);
        none->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (int i = 0; i < lines.size(); ++i) {
        auto *item = new QListWidgetItem(lines[i], list_);
        item->setData(Qt::UserRole, lights[i]);
        if (lights[i] == panorama_->selected())
            list_->setCurrentItem(item);
    }
}

QStringList LookoutPage::spokenLights() const
{
    QStringList lines;
    for (int light : panorama_->lightsShown())
        if (const HorizonLight *seen = panorama_->shown(light))
            lines << spokenOnHorizon(chart_.light(light), seen->seen);
    return lines;
}

QString LookoutPage::choose(int light)
{
    const HorizonLight *seen = panorama_->shown(light);
    if (!seen)
        return {};
    panorama_->setSelected(light);
    chart_.select(light);
    const Sighting &s = seen->seen.sighting;
    QString text = tr("Bearing %1").arg(bearingWords(s.bearing));
    if (!inQuestion_) {
        const ChartedLight &charted = chart_.light(light);
        text = tr("%1: %2, %3, %4 miles")
                   .arg(text, fullPlace(charted), charted.listed.characteristic.simplified())
                   .arg(s.distanceMiles, 0, 'f', 1);
        if (seen->seen.seeing == Seeing::BelowHorizon)
            text += tr(", below the horizon: its loom is seen");
    }
    tell(text);
    return text;
}

// A question asks about a light: she lies stopped, headed so that the light is in the field (the bearing to
// the nearest 10°, so that the heading does not point at it), and it is marked on the horizon. Her own
// heading comes back after.
void LookoutPage::askedChanged(int light)
{
    if (light >= 0 && chart_.vessel()) {
        if (!ownHeading_)
            ownHeading_ = vessel_.headingDegrees();
        setUnderWay(false);
        const double bearing = bearingDegrees(*chart_.vessel(), chart_.light(light).position);
        setHeading(std::fmod(std::round(bearing / 10.0) * 10.0, 360.0));
    } else if (ownHeading_) {
        setHeading(*std::exchange(ownHeading_, std::nullopt));
    }
    panorama_->setMarked(light);
}

QString LookoutPage::told() const
{
    return told_->text();
}

void LookoutPage::tell(const QString &text)
{
    told_->setText(text);
    panorama_->setAccessibleDescription(text);
}

void LookoutPage::soundSelected()
{
    if (!lampTone_.enabled())
        return;
    const int light = panorama_->selected();
    const Phase *phase = light >= 0 ? chart_.scene().phaseNow(light) : nullptr;
    if (phase)
        lampTone_.show(*phase);
    else
        lampTone_.silence();
}

void LookoutPage::setHeading(double degrees)
{
    vessel_.setHeading(degrees);
    if (heading_->value() != int(std::lround(vessel_.headingDegrees())) % 360)
        heading_->setValue(int(std::lround(vessel_.headingDegrees())) % 360);
    refresh();
    armTick();
}

void LookoutPage::setSpeed(double knots)
{
    vessel_.setSpeed(knots);
    if (speed_->value() != vessel_.speedKnots())
        speed_->setValue(vessel_.speedKnots());
    armTick();
}

void LookoutPage::setConditions(const Conditions &night)
{
    const Conditions kept{std::clamp(night.eyeMetres, 0.0, 200.0), std::clamp(night.visibilityMiles, 0.1, 100.0)};
    if (!(kept == horizon_.conditions()))
        horizon_.setConditions(kept);
    const QSignalBlocker quietEye(eye_), quietVisibility(visibility_);
    eye_->setValue(kept.eyeMetres);
    visibility_->setValue(kept.visibilityMiles);
    refresh();
}

void LookoutPage::setField(int degrees)
{
    panorama_->setField(degrees);
    const int index = int(std::find(std::begin(Fields), std::end(Fields), panorama_->field()) - std::begin(Fields));
    if (field_->currentIndex() != index)
        field_->setCurrentIndex(index);
    refresh();
}

void LookoutPage::setRate(int rate)
{
    rate = std::clamp(rate, 0, int(std::size(Rates)) - 1);
    if (rate_->currentIndex() != rate)
        rate_->setCurrentIndex(rate);
    if (underWay_)
        tick(); // the time so far at the old rate
}

void LookoutPage::setUnderWay(bool on)
{
    if (underWayButton_->isChecked() != on)
        underWayButton_->setChecked(on);
    if (on == underWay_)
        return;
    if (!on)
        tick(); // the way made so far, and the chart where she stops
    underWay_ = on;
    lastTickMs_ = clock_.now();
    if (!on)
        moveVessel();
    armTick();
}

void LookoutPage::stepMinutes(int minutes)
{
    vessel_.advance(qint64(minutes) * 60'000);
    moveVessel();
}

// The vessel where the passage has her: on the horizon, and on the chart now or soon.
void LookoutPage::moveVessel(bool chartNow)
{
    if (chartNow || clock_.now() - chartMovedMs_ >= ChartFollowsMs) {
        chartMovedMs_ = clock_.now();
        onChart_ = vessel_.position();
        movingVessel_ = true;
        chart_.setVessel(vessel_.position());
        chart_.setTrack(vessel_.track());
        movingVessel_ = false;
    }
    refresh();
}

void LookoutPage::tick()
{
    const qint64 now = clock_.now();
    const qint64 elapsed = now - lastTickMs_;
    lastTickMs_ = now;
    if (elapsed > 0 && vessel_.speedKnots() > 0 && vessel_.position()) {
        vessel_.advance(elapsed * Rates[std::clamp(rate_->currentIndex(), 0, 2)]);
        moveVessel(false);
    }
    armTick();
}

void LookoutPage::armTick()
{
    if (!underWay_ || vessel_.speedKnots() <= 0 || !vessel_.position()) {
        timer_->stop();
        lastTickMs_ = clock_.now();
        return;
    }
    timer_->start(lastTickMs_ + stepMs(), [this] { tick(); });
}

// Until the light that moves fastest across the horizon has moved a device pixel.
qint64 LookoutPage::stepMs() const
{
    const double knots = vessel_.speedKnots() * Rates[std::clamp(rate_->currentIndex(), 0, 2)];
    double fastest = 0; // degrees a second of real time
    for (const HorizonLight &light : seen_) {
        const double d = std::max(light.seen.sighting.distanceMiles, 0.05);
        const double across = std::abs(std::sin((light.seen.sighting.bearing - vessel_.headingDegrees()) * std::numbers::pi / 180));
        fastest = std::max(fastest, knots / 3600.0 * across / d * 180.0 / std::numbers::pi);
    }
    const double pixel = 1.0 / (panorama_->width() / double(panorama_->field()) * panorama_->devicePixelRatioF());
    const double ms = fastest > 0 ? pixel / fastest * 1000.0 : double(LongestStepMs);
    return std::clamp(qint64(ms), ShortestStepMs, LongestStepMs);
}

void LookoutPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void LookoutPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    chart_.setWatched({});
}

void LookoutPage::restoreSettings()
{
    QSettings settings;
    settings.beginGroup(Group);
    vessel_.place(chart_.vessel());
    onChart_ = chart_.vessel();
    setHeading(settings.value(QStringLiteral("heading"), 0.0).toDouble());
    setSpeed(settings.value(QStringLiteral("speed"), 6.0).toDouble());
    setConditions({settings.value(QStringLiteral("eye"), 3.0).toDouble(), settings.value(QStringLiteral("visibility"), 10.0).toDouble()});
    setField(settings.value(QStringLiteral("field"), 180).toInt());
    setRate(settings.value(QStringLiteral("rate"), 0).toInt());
    tone_->setChecked(savedToneWhileLit());
}

void LookoutPage::saveSettings() const
{
    QSettings settings;
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("heading"), ownHeading_.value_or(vessel_.headingDegrees()));
    settings.setValue(QStringLiteral("speed"), vessel_.speedKnots());
    settings.setValue(QStringLiteral("eye"), horizon_.conditions().eyeMetres);
    settings.setValue(QStringLiteral("visibility"), horizon_.conditions().visibilityMiles);
    settings.setValue(QStringLiteral("field"), panorama_->field());
    settings.setValue(QStringLiteral("rate"), rate_->currentIndex());
}

} // namespace vardelume
