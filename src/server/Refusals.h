/*
 * Gathers the fixed Italian texts in one place, as inline constants, so that the sources that
 * include them share one definition. They go from a request that is itself bad or cannot be
 * served, through a player or login that does not fit, to a challenge that cannot go on.
 */
#pragma once

/// What a player reads when a request is refused.
namespace vorbela::server::refusals {

inline constexpr auto MALFORMED = "La richiesta non è valida.";
inline constexpr auto WRONG_CHECKSUM = "La firma della richiesta non è valida.";
inline constexpr auto NOT_STORED = "Il server non è riuscito a salvare i dati.";
inline constexpr auto BUSY = "Il server è molto occupato: riprova tra poco.";

inline constexpr auto UNKNOWN_PLAYER = "Giocatore sconosciuto.";
// Names the user name and the password together, so the text does not tell which of the two was
// wrong.
inline constexpr auto WRONG_PASSWORD = "Nome utente o password errati.";
inline constexpr auto UNKNOWN_TOKEN = "L'accesso non è più valido: ripeti il login.";
inline constexpr auto STALE_DIAMONDS = "Il numero dei tuoi diamanti non è aggiornato.";

inline constexpr auto UNKNOWN_FRIEND = "Il tuo amico non gioca ancora a Vorbela.";
inline constexpr auto UNKNOWN_CHALLENGE = "Questa sfida non è tra le tue.";
inline constexpr auto NOT_YOUR_TURN = "Non è il tuo turno in questa sfida.";
inline constexpr auto EXPIRED = "La sfida è scaduta.";
inline constexpr auto OTHER_QUESTIONS = "Le tue domande non sono quelle di questa sfida.";

} // namespace vorbela::server::refusals
