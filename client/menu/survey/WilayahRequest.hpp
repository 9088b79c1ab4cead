#pragma once
// The region lookup of a questionnaire (on its root, above the pages that ask
// for a province and a city): the provinces when it starts, the cities of a
// province when one is chosen, both from URL_GetLocation, sorted by name
// (letter case ignored), shown upper-cased with an empty last option. A
// choice becomes the answer text "<name>,<id>". The done and error flags
// tell the pages when to offer their retry.
#include <string>
#include <vector>

#include "client/models/Wilayah.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Dropdown;
}

class WilayahRequest : public engine::Component {
public:
    /// Every province drop-down of the questionnaire; all get the same list.
    std::vector<engine::Handle<ui::Dropdown>> dropDownProvinsi;

    std::vector<std::string> _listNamaProvinsi, _listNamaKota;
    ResponWilayah _theResponProvinsi, _theResponKota;
    engine::Handle<ui::Dropdown> _dropDownKota;
    int _provinsiID = 0;
    bool _isDoneRequest = true;
    bool _isErrorRequest = false;

    void Start() override;

    void GetProvinsi();
    void GetKota();
    /// Repeats the request that failed, once it is done; otherwise nothing.
    void CobaLagi();
    /// The answer text of province option `choice` (empty for the empty
    /// option); a province starts loading its cities into `cityList`.
    std::string ProvinsiSelectRespon(int choice, ui::Dropdown* cityList);
    /// The answer text of city option `choice` (empty for the empty option).
    std::string KotaSelectRespon(int choice) const;
    bool IsDoneRequest() const { return _isDoneRequest; }
    bool IsErrorRequest() const { return _isErrorRequest; }

    /// Sorted by name, letter case ignored (the names are Latin-script).
    static void SortByName(std::vector<Wilayah>& regions);
    /// The option texts of `regions`: the names upper-cased, then an empty one.
    static std::vector<std::string> OptionTexts(const std::vector<Wilayah>& regions);
};
