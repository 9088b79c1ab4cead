/*
 * Keeps a day, month and year consistent while the user edits them. The change handlers update the
 * three numbers and ClampDay fits the day to the month, writing fields without notification so
 * that the handlers are not triggered again. The record is not built from those numbers: OnDisable
 * reads the widgets' texts when the page hides.
 */
#include "client/menu/survey/DateHandler.hpp"

#include <algorithm>

#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"

namespace {

constexpr int kResetOption = 12;

bool IsEmpty(const engine::Handle<ui::InputField>& input) { return !input || input->text().empty(); }

} // namespace

int DateHandler::DaysInMonth(int month, int year) {
    switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    default: return 31;
    }
}

void DateHandler::Start() {
    _tanggalValue = 1;
    _bulanValue = 1;
    _yearValue = 1990;
    if (dropDownBulan) dropDownBulan->SetValueWithoutNotify(0);
    if (inTanggal) inTanggal->SetTextWithoutNotify("1");
    WriteAnswer({"", "", ""});
}

// Day 31 becomes 28 in February 1990 and 29 in February 1992; a day of 0 or less becomes 1.
void DateHandler::ClampDay() {
    _tanggalValue = std::max(1, std::min(_tanggalValue, DaysInMonth(_bulanValue, _yearValue)));
    if (inTanggal) inTanggal->SetTextWithoutNotify(std::to_string(_tanggalValue));
}

void DateHandler::OnValueChangeInputTahun(const std::string& text) {
    if (text.empty()) {
        SetComplete(false);
        return;
    }
    int year = 0;
    _isValidParse = survey::ParseInt(text, year);
    if (!_isValidParse) return;
    // A year still being typed passes through here, such as "19" on the way to "1990": the text
    // stays and the page is only marked incomplete, whereas a year above maxYear is rewritten at
    // once.
    if (year < minYear) {
        SetComplete(false);
        return;
    }
    if (year > maxYear) {
        year = maxYear;
        if (inTahun) inTahun->SetTextWithoutNotify(std::to_string(year));
    }
    _yearValue = year;
    SetComplete(!IsEmpty(inTanggal));
    ClampDay();
}

void DateHandler::OnValueChangeInputTanggal(const std::string& text) {
    if (text.empty()) {
        SetComplete(false);
        return;
    }
    int day = 0;
    _isValidParse = survey::ParseInt(text, day);
    if (_isValidParse) {
        _tanggalValue = day;
        ClampDay();
    }
    SetComplete(!IsEmpty(inTahun));
}

void DateHandler::OnDropChange(int option) {
    if (option == kResetOption) {
        if (dropDownBulan) dropDownBulan->SetValueWithoutNotify(0);
        _bulanValue = 1;
    } else {
        _bulanValue = option + 1;
        if (inTanggal) inTanggal->interactable = true;
    }
    ClampDay();
}

void DateHandler::OnDisable() {
    std::string month;
    if (dropDownBulan) {
        const int chosen = dropDownBulan->value();
        if (chosen >= 0 && chosen < static_cast<int>(dropDownBulan->options.size())) month = dropDownBulan->options[chosen].text;
    }
    // The slots are day, month and year, with the month as its option's label, not as a number.
    WriteAnswer({inTanggal ? inTanggal->text() : std::string(), month, inTahun ? inTahun->text() : std::string()});
}
