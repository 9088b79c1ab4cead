#pragma once
// A page asking for a date: a day input, a month drop-down (twelve months,
// and optionally a thirteenth option that goes back to January) and a year
// input held to `minYear` to `maxYear`. The day is kept within the chosen
// month (February by the Gregorian leap-year rule).
#include <string>

#include "client/menu/survey/SurveyAnswerHandler.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Dropdown;
class InputField;
} // namespace ui

class DateHandler : public SurveyAnswerHandler {
public:
    engine::Handle<ui::Dropdown> dropDownBulan;
    engine::Handle<ui::InputField> inTahun, inTanggal;
    int minYear = 1900, maxYear = 2100;

    int _yearValue = 1990;
    int _bulanValue = 1;
    int _tanggalValue = 1;
    bool _isValidParse = false;

    void Start() override;
    void OnDisable() override;

    void OnValueChangeInputTahun(const std::string& text);
    void OnValueChangeInputTanggal(const std::string& text);
    void OnDropChange(int option);

    /// Days of `month` (1 to 12) in `year`.
    static int DaysInMonth(int month, int year);

private:
    void ClampDay();
};
