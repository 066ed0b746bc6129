// The presenter, in C++, handles every event of the page; this only routes them to it. Until it has
// started, nothing typed or clicked reaches the windows. A start that fails, and an event that the
// presenter fails on, are told to the pupil in the page's notice: never a window that silently
// stops answering.
/* exported Module */
var Module = null; // the page's tests and benchmark reach the presenter's testing entry points so
(function () {
  "use strict";

  function tell(text) {
    var notice = document.getElementById("notice");
    notice.textContent = text;
    notice.hidden = false;
  }

  function startFailed(why) {
    document.body.dataset.failed = "";
    tell("Тренажер не вдалося запустити: " + why + " Відкрийте сторінку в іншому браузері " +
         "(Firefox, Chrome, Edge або Safari) або оновіть його.");
  }

  function programFailed(error) {
    console.error(error);
    startFailed("браузер не зміг виконати його програму (" + error + ").");
  }

  function route(event) {
    if (!Module) {
      if (event.cancelable)
        event.preventDefault();
      return;
    }
    try {
      Module.HandleEvent(event);
    } catch (error) {
      console.error(error);
      tell("У тренажері сталася помилка (" + error + "). Якщо він перестав відповідати, оновіть " +
           "сторінку: почнеться нове завдання.");
    }
  }

  ["mousedown", "pointerdown", "pointermove", "pointerup", "pointercancel", "click", "keydown", "keyup",
   "beforeinput", "input", "compositionstart", "compositionend", "focusin", "close"].forEach(function (type) {
    document.addEventListener(type, route, true);
  });
  window.addEventListener("resize", route);
  // A phone's on-screen keyboard narrows the visual viewport only.
  if (window.visualViewport)
    window.visualViewport.addEventListener("resize", route);

  function start() {
    if (typeof WebAssembly !== "object") {
      startFailed("цей браузер не виконує WebAssembly, а без нього тренажер не працює.");
      return;
    }
    try {
      var TrainerModule = new Function(document.getElementById("presenter").textContent +
                                       "\nreturn TrainerModule;")();
      // Emscripten 3.1.6 hands back the module with a promise of its start in it; later ones the
      // started module itself, compiled at once as it is here, or a promise of it.
      var made = TrainerModule();
      Promise.resolve(made.ready || made).then(function (presenter) {
        presenter.Start();
        Module = presenter;
        performance.mark("trainer-started"); // for the benchmark: the exercise shown, the page usable
      }).catch(programFailed);
    } catch (error) {
      programFailed(error);
    }
  }

  // The presenter is kept as text, and run once the windows are on screen: a script the page ran at
  // once would hold back their first paint.
  requestAnimationFrame(function () {
    setTimeout(start);
  });
})();
