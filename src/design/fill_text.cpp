// What the designer is told when a fill cannot be done.
#include <cmath>
#include <string>

#include "design/fill.h"
#include "model/text1250.h"

namespace design {

// Builds the Slovak message for a failed fill, returned in code page 1250. The literals are UTF-8,
// so each piece holding them goes through Utf8ToCp1250 once.
std::string FillFailureText(const FillResult& result) {
    // Row and column count from 0 in the result and from 1 in the text: row 0, column 4 reads "1.
    // riadku, 5. stĺpci". Stays UTF-8 until a case converts it with its sentence.
    const std::string place =
        std::to_string(result.row + 1) + ". riadku, " + std::to_string(result.col + 1) + ". stĺpci";
    switch (result.outcome) {
        // An across and a down word can share a cell, so the direction is named too.
        case FillResult::Outcome::NoWordFits:
            return Utf8ToCp1250("Do slova v " + place + " (" +
                                (result.across ? "vodorovne" : "zvisle") +
                                ") sa nehodí žiadne slovo zo zoznamu.");
        case FillResult::Outcome::SecretUnbound:
            return Utf8ToCp1250("Písmeno tajničky v " + place +
                                " nekríži žiadne slovo, ktoré by ho určilo, preto sa krížovka "
                                "nedá vyplniť jednoznačne.");
        case FillResult::Outcome::LayoutImpossible:
            return Utf8ToCp1250(
                "Do tohto rozloženia sa slová zo zoznamu nedajú vpísať tak, aby sa žiadne "
                "neopakovalo. Pridajte políčka s legendou alebo zvoľte voľné rozloženie.");
        // Seconds are rounded to the nearest whole: 12.5 shows as 13, anything under 0.5 as 0.
        case FillResult::Outcome::LayoutTooTight:
            return Utf8ToCp1250("Do tohto rozloženia sa za " +
                                std::to_string(std::lround(result.firstFillSeconds)) +
                                " s nenašlo ani jedno vyplnenie: dlhé slová sa v ňom krížia "
                                "príliš husto. Pridajte políčka s legendou alebo zvoľte voľné "
                                "rozloženie.");
        case FillResult::Outcome::NoWordLeft:
            return Utf8ToCp1250(
                "So zvolenými voľbami nezostalo zo zoznamu ani jedno slovo: znížte najnižšie "
                "skóre slova alebo vynechajte menej slov.");
        // The letter and word are joined in unconverted, as text already in the code page;
        // converting them again as UTF-8 would garble accented letters.
        case FillResult::Outcome::PhraseUncrossable:
            return Utf8ToCp1250("Písmeno ") + std::string(1, result.phraseLetter) +
                   Utf8ToCp1250(" slova ") + result.phraseWord +
                   Utf8ToCp1250(" tajničky v " + place +
                                " nemôže krížiť žiadne slovo zo zoznamu: zmeňte tajničku "
                                "alebo políčka okolo nej.");
        // Outcomes without a message give an empty string; a newly added one lands here without a
        // compiler warning about the missing case.
        default:
            return {};
    }
}

}  // namespace design
