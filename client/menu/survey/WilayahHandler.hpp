#pragma once
// A page asking for the province and the city, through the questionnaire's
// region lookup: complete once a city is chosen. When the lookup's request
// failed the page offers its retry button.
#include "client/menu/survey/SurveyAnswerHandler.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace ui {
class Button;
class Dropdown;
} // namespace ui

class WilayahRequest;

class WilayahHandler : public SurveyAnswerHandler {
public:
    engine::Handle<ui::Dropdown> dropDownProvinsi, dropDownKota;
    engine::Handle<ui::Button> btnCobaLagi;

    void Start() override;

    void OnDropDownProvinsi(int option);
    void OnDropDownKota(int option);
    void BtnAction_cobaLagi();

private:
    engine::Routine Refresh();

    engine::Handle<WilayahRequest> _wilayah;
};
