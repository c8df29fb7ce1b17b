#include "Calculator.h"

#include "CalculatorForm.h"
#include "Catalogue.h"
#include "EntryValidator.h"
#include "StorageEstimate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {
constexpr int EntryBottom = 0;
constexpr int EntryTop = 10000;

// Text-only entries at the end of a list, as every option list is filled.
void appendNumbers(QComboBox *list, Catalogue::NumberRange range)
{
    for (int value = range.first; value <= range.last; value += range.step)
        list->addItem(QString::number(value));
}

void appendQualities(QComboBox *list, Catalogue::QualitySlice slice)
{
    for (int index = slice.first; index <= slice.last; ++index)
        list->addItem(QLatin1String(Catalogue::qualityLabel(index)));
}

void select(QComboBox *list, const QString &text)
{
    list->setCurrentIndex(list->findText(text));
}

// What the channels record in a day with the chosen qualities; each calculation
// reads the motion share its own way.
StorageEstimate::DailyVolumes chosenVolumes(const Calculator &window, const CalculatorForm &form,
                                            float motion)
{
    const float mainRate = window.mainStreamBitRate(form.cbQuality->currentIndex());
    const float secondRate = window.subStreamBitRate(form.cbQualitySub->currentIndex());
    const float channels = float(form.cbChannels->currentText().toInt(nullptr, 10));
    return StorageEstimate::dailyVolumes(mainRate, secondRate, channels, motion);
}

// The figure in an entry, where it is above 0. Otherwise the user is told, and
// the calculation goes on with 0. Once a result stands in a field the line edit
// no longer reverts invalid edits, so "-5" or "nan" can get there: they count
// as 0, never as a negative figure.
float enteredFigure(const QComboBox *entry)
{
    const float figure = entry->currentText().toFloat();
    if (figure > 0)
        return figure;
    auto *box = new QMessageBox; // no parent: gone once closed
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Calculate"));
    box->setInformativeText(QStringLiteral("Please enter a value greater than 0"));
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        auto *widener = new QSpacerItem(320, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        grid->addItem(widener, grid->rowCount(), 0, 1, grid->columnCount());
    }
#ifdef Q_OS_WASM
    // A page cannot wait in a loop of its own: the box stays over the window
    // until the user closes it, while the calculation goes on.
    box->open();
#else
    box->exec();
#endif
    return 0;
}

} // namespace

Calculator::Calculator(QWidget *parent)
    : QMainWindow(parent)
    , form(new CalculatorForm)
{
    form->setupUi(this);

    // Digits only while typing; a result written into a field stays as written.
    new EntryValidator(EntryBottom, EntryTop, form->leHDDSize, this);
    new EntryValidator(EntryBottom, EntryTop, form->leDesiredDays, this);

    // The lists that never depend on another choice, and the start-up's frame rates.
    appendNumbers(form->cbChannels, Catalogue::StartupChannels);
    appendNumbers(form->cbFps, Catalogue::StartupFrameRates);
    appendNumbers(form->cbFpsSub, Catalogue::SubFrameRates);
    appendNumbers(form->cbARH, Catalogue::MotionPercentages);
    fillResolutionList(Catalogue::SubResolutionSelector);
    fillResolutionList(0);
    form->cbDeviceType->insertItem(0, QLatin1String(Catalogue::DeviceModel));

    form->cbQualitySub->setEnabled(true);
    form->cbResolutionSub->setEnabled(true);
    form->cbFpsSub->setEnabled(true);

    // Every list is filled before any connection exists, so nothing above runs a slot.
    slotResolutionChange();
    slotDeviceTypeChange();

    connect(form->pbCalculateDays, &QPushButton::clicked, this, &Calculator::slotCalculateHDDtoDays);
    connect(form->pbCalculateHDD, &QPushButton::clicked, this, &Calculator::slotCalculateDaystoHDD);
    connect(form->cbDeviceType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Calculator::slotDeviceTypeChange);
    connect(form->cbResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Calculator::slotResolutionChange);
    connect(form->cbCalcTogether, &QCheckBox::clicked, this, &Calculator::slotCalcTogetherChecked);

    const Catalogue::StartupChoices &startup = Catalogue::Startup;
    select(form->cbQuality, QLatin1String(startup.mainQuality));
    select(form->cbResolution, QLatin1String(startup.mainResolution)); // through slotResolutionChange
    select(form->cbFps, QString::number(startup.mainFrameRate));
    select(form->cbQualitySub, QLatin1String(startup.subQuality));
    select(form->cbFpsSub, QString::number(startup.subFrameRate));
    select(form->cbARH, QString::number(startup.motionPercentage));

    form->leHDDSize->clearEditText();
    form->leDesiredDays->clearEditText();
}

Calculator::~Calculator()
{
    delete form;
}

QString Calculator::qualityLabel(int index) const
{
    const char *label = Catalogue::qualityLabel(index);
    return label ? QString(QLatin1String(label)) : QString();
}

// The family is read on every call: the same position means another step in another family.
float Calculator::mainStreamBitRate(int position) const
{
    return Catalogue::mainStreamBitRate(form->cbDeviceType->currentIndex(), position);
}

float Calculator::subStreamBitRate(int position) const
{
    return Catalogue::subStreamBitRate(position);
}

// Selector 3 appends the second-stream list without clearing it, but the
// main-stream list is emptied whatever the selector.
void Calculator::fillResolutionList(int selector)
{
    form->cbResolution->clear();
    const Catalogue::ResolutionList &list = Catalogue::resolutionList(selector);
    QComboBox *target =
        selector == Catalogue::SubResolutionSelector ? form->cbResolutionSub : form->cbResolution;
    for (int i = 0; i < list.count; ++i)
        target->addItem(QLatin1String(list.entries[i]));
}

void Calculator::slotDeviceTypeChange()
{
    const Catalogue::DeviceFamily *device = Catalogue::deviceFamily(form->cbDeviceType->currentIndex());
    if (!device)
        return;

    form->cbChannels->clear();
    appendNumbers(form->cbChannels, device->channels);
    form->cbQuality->clear();
    appendQualities(form->cbQuality, device->mainQualities);
    if (device->refreshesSecondStream) {
        form->cbQualitySub->clear();
        appendQualities(form->cbQualitySub, Catalogue::SubQualities);
    }
    // Rebuilding the resolution list re-enters slotResolutionChange through its own signal.
    fillResolutionList(device->resolutionSelector);
    if (device->refreshesSecondStream)
        slotResolutionChange();
}

void Calculator::slotResolutionChange()
{
    const Catalogue::FrameRateRule &rule = Catalogue::frameRateRule(form->cbResolution->currentIndex());
    form->cbFps->clear();
    appendNumbers(form->cbFps, {1, rule.highest, 1});
    form->cbFps->setCurrentIndex(rule.selectedPosition);
}

void Calculator::slotCalcTogetherChecked(bool _checked)
{
    form->cbQualitySub->setEnabled(_checked);
    form->cbResolutionSub->setEnabled(_checked);
    form->cbFpsSub->setEnabled(_checked);
}

void Calculator::slotleReset()
{
    form->leHDDSize->clearEditText();
    form->leDesiredDays->clearEditText();
}

void Calculator::slotCalculateDaystoHDD()
{
    const float motion = float(form->cbARH->currentText().toInt(nullptr, 10));
    const StorageEstimate::DailyVolumes volumes = chosenVolumes(*this, *form, motion);

    const float days = enteredFigure(form->leDesiredDays);
    const float gigabytes =
        StorageEstimate::requiredGigabytes(volumes, days, form->cbCalcTogether->isChecked());
    const StorageEstimate::ShownSize size = StorageEstimate::shownSize(gigabytes);
    form->leHDDSize->setCurrentText(StorageEstimate::resultText(size.value));
    form->lbHddUnit->clear();
    form->lbHddUnit->setText(QLatin1String(StorageEstimate::unitLabel(size.unit)));
    form->nameHddSizeEntry();
}

// The size is always taken as terabytes, whatever unit the other calculation left.
void Calculator::slotCalculateHDDtoDays()
{
    form->lbHddUnit->clear();
    form->lbHddUnit->setText(QLatin1String(StorageEstimate::unitLabel(StorageEstimate::Unit::TB)));
    form->nameHddSizeEntry();

    const float motion = form->cbARH->currentText().toFloat();
    const StorageEstimate::DailyVolumes volumes = chosenVolumes(*this, *form, motion);

    const float terabytes = enteredFigure(form->leHDDSize);
    const float days = StorageEstimate::daysOnDisk(volumes, terabytes, form->cbCalcTogether->isChecked());
    form->leDesiredDays->setCurrentText(StorageEstimate::resultText(days));
}
