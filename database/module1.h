// The state that the windows of one run share: the program folder, the open database and the rest.
#pragma once

#include "core/random.h"
#include "database/database.h"
#include "database/statistics.h"

#include <QString>

#include <memory>

namespace tavo {

struct Module1 {
    QString CheminAppli;                   // the program folder, ending with the separator
    std::unique_ptr<Database> BaseDonnees; // Tavo.Mdb, open for the whole run
    qint16 NbTirages = 0;                  // the number of draws, as last counted
    bool Arret = false;                    // stop request of the grouped-draws loops
    qint16 ListerDates = 0;                // 1: the group search lists the dates it finds
    StatTable StatNumeros;                 // main numbers, entries 1 to 49
    StatTable StatChance;                  // chance numbers, entries 1 to 10
    RandomSource Aleatoire;                // seeded once at start-up when draws are stored
};

} // namespace tavo
