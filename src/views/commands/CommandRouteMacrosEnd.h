// Included after each use of SONVELA_FOR_EACH_ROUTE() (CommandRouteTable.h):
// drops the five macros that the use defined, so that the next use can
// define its own. No include guard, on purpose: it is included many times.
#undef SONVELA_WINDOW_HANDLER
#undef SONVELA_WINDOW_UPDATE
#undef SONVELA_VIEW_CALLED
#undef SONVELA_VIEW_COMMAND
#undef SONVELA_VIEW_UPDATE
