/*
 * Holds the recipe book as constant data. One function builds each record, and recipeMenus puts
 * the four together into a single menu, in the order of Course. Titles, ingredients and bodies are
 * finished Italian text with their line breaks already inside, so the layout of a recipe is
 * changed here, in the strings.
 */
#include "recipes/RecipesDefinitions.h"

namespace vorbela {
namespace {

// Neighbouring literals join into one string, so a paragraph ends only where "\n" stands. A
// literal that stops in the middle of a sentence needs its trailing space, or two words would run
// together.
RecipeRecord bruschetta() {
    return {
        .id = 1,
        .type = Course::Antipasto,
        .stars = 18,
        .title = "Bruschetta al pomodoro",
        .ingredients = {"8 fette di pane casereccio", "400 g di pomodori maturi", "1 spicchio d'aglio",
                        "8 foglie di basilico", "4 cucchiai di olio extravergine d'oliva", "sale\n\n"},
        .body =
            "Taglia i pomodori a dadini, condiscili con metà dell'olio, il sale e il basilico spezzettato e "
            "lasciali riposare un quarto d'ora.\n"
            "Abbrustolisci il pane due minuti per lato e strofinalo con l'aglio finché è caldo.\n"
            "Distribuisci i pomodori sulle fette, completa con l'olio rimasto e servi subito.",
    };
}

// The blank line belongs to the last ingredient, whichever that is: one added after the cheese has
// to take over its "\n\n".
RecipeRecord risotto() {
    return {
        .id = 2,
        .type = Course::Primo,
        .stars = 36,
        .title = "Risotto allo zafferano",
        .ingredients = {"320 g di riso Carnaroli", "1 litro di brodo", "1 cipolla piccola", "70 g di burro",
                        "mezzo bicchiere di vino bianco", "1 bustina di zafferano",
                        "60 g di formaggio grattugiato\n\n"},
        .body =
            "Fai appassire la cipolla tritata in metà del burro, unisci il riso e tostalo per due minuti.\n"
            "Sfuma con il vino, poi aggiungi il brodo bollente un mestolo alla volta. Dopo dieci minuti "
            "versa lo zafferano sciolto in poco brodo e cuoci per altri sette.\n"
            "Fuori dal fuoco manteca con il burro rimasto e il formaggio, copri e aspetta un minuto.",
    };
}

// The stars rise by 18 from one record to the next: 18, 36, 54, 72.
RecipeRecord scaloppine() {
    return {
        .id = 3,
        .type = Course::Secondo,
        .stars = 54,
        .title = "Scaloppine al limone",
        .ingredients = {"8 fettine di vitello", "40 g di farina", "50 g di burro", "il succo di 1 limone",
                        "1 ciuffo di prezzemolo", "sale e pepe\n\n"},
        .body =
            "Batti le fettine, infarinale e scuoti via la farina in eccesso.\n"
            "Rosolale nel burro due minuti per lato, sala, pepa e tienile in caldo.\n"
            "Versa nella padella il succo di limone e mezzo bicchiere d'acqua, lascia addensare, rimetti la "
            "carne per un minuto e cospargi di prezzemolo tritato.",
    };
}

// As in the other records, the id equals the number of the course, here 4 for Dolce. The body has
// no line break at its end.
RecipeRecord appleCake() {
    return {
        .id = 4,
        .type = Course::Dolce,
        .stars = 72,
        .title = "Torta di mele",
        .ingredients = {"4 mele", "250 g di farina", "150 g di zucchero", "3 uova", "100 g di burro fuso",
                        "100 ml di latte", "1 bustina di lievito per dolci", "la scorza di 1 limone\n\n"},
        .body =
            "Monta le uova con lo zucchero, poi unisci il burro, il latte, la scorza grattugiata e infine la "
            "farina setacciata con il lievito.\n"
            "Aggiungi due mele a dadini, versa in uno stampo imburrato da 24 cm e copri con le altre mele "
            "tagliate a fettine.\n"
            "Cuoci a 180 gradi per 45 minuti e lascia intiepidire prima di sformare.",
    };
}

} // namespace

// The position in the array has to agree with each record's type, which the compiler does not
// check. A fifth record would not compile, but a missing one would: its place would be filled with
// an empty record whose type is 0, which is no Course. Each call builds the whole book anew, so a
// caller that needs it often should keep the result.
std::vector<Menu> recipeMenus() {
    return {Menu{bruschetta(), risotto(), scaloppine(), appleCake()}};
}

} // namespace vorbela
