/*
 * Supplies the template builders with the ids, labels and colours of the sponsors, from one table
 * built on the first call and returned by reference afterwards.
 */
#include "client/brand/BrandArtCatalog.hpp"

namespace brand {

using engine::Color;

const std::vector<BrandArtSet>& BrandArtSets() {
    // The ids become object names and are matched exactly against the title data, so a changed
    // letter here hides that sponsor's art.
    static const std::vector<BrandArtSet> sets{
        {"brand_kopi", "Kopi Nusantara", Color::FromBytes(111, 78, 55),
         {{"ads_teh", "Teh Segar", Color::FromBytes(70, 160, 90)},
          {"ads_roti", "Roti Pagi", Color::FromBytes(230, 150, 60)},
          {"ads_susu", "Susu Murni", Color::FromBytes(120, 180, 235)}}},
        {"brand_pulsa", "Pulsa Kilat", Color::FromBytes(215, 50, 60),
         {{"ads_voucher", "Voucher Game", Color::FromBytes(250, 200, 40)},
          {"ads_ojek", "Ojek Cepat", Color::FromBytes(40, 170, 80)}}},
        {"brand_belanja", "Belanja Hemat", Color::FromBytes(140, 70, 190),
         {{"ads_sepatu", "Sepatu Lari", Color::FromBytes(240, 100, 40)},
          {"ads_batik", "Batik Indah", Color::FromBytes(160, 110, 60)}}},
    };
    return sets;
}

// For example, "ads_teh" gives "sprBrand_ads_teh".
std::string SecondarySpriteKey(const std::string& objectAdsID) { return "sprBrand_" + objectAdsID; }

} // namespace brand
