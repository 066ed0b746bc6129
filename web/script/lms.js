// The teacher's learning management system, where the page runs inside one: its SCORM 1.2 API,
// looked for the standard way, once, at the start, on the page's own window and its parents, then on
// the window that opened it and its parents. A window of another origin throws on every read, and
// counts as one without the API. The module calls the API through what lmsOf makes of it; with none
// found nothing of this is done, and nothing said.
/* exported findLms */

var lmsSearchSteps = 10; // parents climbed at most in each chain

/**
 * @template T
 * @param {() => T} read
 * @returns {T | null}
 */
function readSafely(read) {
  try {
    return read();
  } catch (otherOrigin) { // eslint-disable-line no-unused-vars -- a catch has its binding until ES2019
    return null;
  }
}

/**
 * The API on the window or one of its parents, or null.
 * @param {Window | null} start
 * @returns {ScormApi | null}
 */
function apiAbove(start) {
  var at = start;
  for (var steps = 0; at && steps <= lmsSearchSteps; ++steps) {
    var here = /** @type {Window} */ (at);
    var api = readSafely(function () {
      var found = here.API;
      return found && typeof found.LMSInitialize === "function" ? found : null;
    });
    if (api)
      return api;
    var parent = readSafely(function () { return here.parent; });
    at = parent === here ? null : parent;
  }
  return null;
}

/**
 * What the module calls: each of the API's calls, its answer as text ("true", "false", a value, or
 * "" for none), and "false" for a call that threw.
 * @param {ScormApi} api
 * @returns {Lms}
 */
function lmsOf(api) {
  /** @param {() => unknown} call */
  function answer(call) {
    var answered;
    try {
      answered = call();
    } catch (failed) { // eslint-disable-line no-unused-vars -- a catch has its binding until ES2019
      return "false";
    }
    var kind = typeof answered;
    return kind === "boolean" || kind === "string" || kind === "number" ? String(answered) : "";
  }
  return {
    Initialize: function () { return answer(function () { return api.LMSInitialize(""); }); },
    GetValue: function (element) { return answer(function () { return api.LMSGetValue(element); }); },
    SetValue: function (element, value) { return answer(function () { return api.LMSSetValue(element, value); }); },
    Commit: function () { return answer(function () { return api.LMSCommit(""); }); },
    Finish: function () { return answer(function () { return api.LMSFinish(""); }); },
    GetLastError: function () { return answer(function () { return api.LMSGetLastError(); }); },
  };
}

/** @returns {Lms | null} */
function findLms() {
  var api = apiAbove(window) || apiAbove(readSafely(function () { return window.opener; }));
  return api ? lmsOf(api) : null;
}
