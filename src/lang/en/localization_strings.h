/*
 * Holds the default texts as pairs of key and text, fixed at compile time and wrapped in a
 * `StringTable` with the language code. The table only views the array and its literals, which
 * last as long as the program, so nothing is copied or freed. A text may contain line breaks,
 * which belong to it.
 */
#pragma once

#include "lang/StringTable.h"

namespace vorbela::lang {

/// The default table: every key is here. The players are Italian, so most of its texts are too.
inline constexpr StringTable::Entry EN_ENTRIES[] = {
    {"OK", "Ok"},
    {"CANCEL", "Cancel"},
    {"PURCHASE_KO", "Store purchases are not available, please try again later"},
    {"NOT_ENOUGH_COINS_TITLE", "Monete insufficienti"},
    {"NOT_ENOUGH_COINS_MESSAGE", "Non hai abbastanza monete.\nVuoi procurartene altre?"},
    {"GAME_START", "PRONTI! VIA!"},
    {"GAMEOVER", "GAMEOVER"},
    {"GAMEOVER_MSG", "Peccato, questa volta non ce l'hai fatta.\nRiprova, puoi fare di meglio!"},
    {"NO_MOVES", "Nessuna mossa!"},
    {"EXTRA_TIME", "1 minuto!"},
    {"LEAVE_GAME_TITLE", "Lascia Gioco"},
    {"LEAVE_GAME_MESSAGE", "Sei sicuro di voler abbandonare questa partita?"},
    {"POINTS", "Punti"},
    {"TIME_BONUS", "Tempo"},
    {"STAR_BONUS", "Combo"},
    {"SCORE", "Totale"},
    {"NEWS_TITLE", "The fruit is ripe and the board is set: come and play!"},
    // The help bubble's font has neither accents nor a colon.
    {"HELP_POWERUP_1", "Il boccone mangia un frutto o un biscotto a tua scelta."},
    {"HELP_POWERUP_2", "La bombetta colpisce una casella a tua scelta."},
    {"HELP_POWERUP_3", "Lo scambio libero scambia due frutti vicini anche senza fare una fila."},
    {"HELP_POWERUP_4", "La clessidra ti restituisce un minuto di tempo."},
    {"HELP_POWERUP_5",
     "Con la bacchetta tocca due frutti. Tutti quelli del primo tipo diventano del secondo."},
    {"HELP_POWERUP_6", "L'arcobaleno elimina tutti i frutti uguali a quello che tocchi."},
    {"HELP_POWERUP_7", "Il mescolatore cambia tutti i frutti del tabellone."},
};

// The span takes its length from the array, so a new entry needs no count to be changed. Being
// `inline`, the table is one object however many sources include it.
inline constexpr StringTable EN{"en", EN_ENTRIES};

} // namespace vorbela::lang
