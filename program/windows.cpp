/*
 * Links the main window's command names to the classes that carry them out. Each entry pairs a
 * name with a small factory, so registering builds nothing: a working window comes into being when
 * the main window calls its factory and hands itself over as the argument.
 */
#include "program/windows.h"

#include "app/MDITavo.h"
#include "history/ChargeMiseJour.h"
#include "history/TirModi.h"
#include "history/TirSais.h"
#include "history/TirSup.h"
#include "selection/AleaBase.h"
#include "selection/AleaOrdi.h"
#include "statistics/NumerosAffines.h"
#include "statistics/NumPref.h"
#include "statistics/TirBase.h"
#include "statistics/TirGrou.h"
#include "statistics/TirVerif.h"

namespace tavo {

void registerWorkingWindows(MDITavo& window)
{
    // Each factory returns a window made with new and keeps no pointer to it, so the caller
    // receives the only one. The name is a plain string that the compiler cannot check: it must
    // match the name the main window looks up.
    window.registerWindow("NumPref", [](MDITavo& w) { return new NumPref(w); });
    window.registerWindow("TirSais", [](MDITavo& w) { return new TirSais(w); });
    window.registerWindow("TirModi", [](MDITavo& w) { return new TirModi(w); });
    window.registerWindow("TirSup", [](MDITavo& w) { return new TirSup(w); });
    window.registerWindow("TirGrou", [](MDITavo& w) { return new TirGrou(w); });
    window.registerWindow("NumerosAffines", [](MDITavo& w) { return new NumerosAffines(w); });
    window.registerWindow("TirBase", [](MDITavo& w) { return new TirBase(w); });
    window.registerWindow("AleaBase", [](MDITavo& w) { return new AleaBase(w); });
    window.registerWindow("AleaOrdi", [](MDITavo& w) { return new AleaOrdi(w); });
    window.registerWindow("ChargeMiseJour", [](MDITavo& w) { return new ChargeMiseJour(w); });
    window.registerWindow("TirVerif", [](MDITavo& w) { return new TirVerif(w); });
}

} // namespace tavo
