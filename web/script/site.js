// The site's page (index.html of the site folder, the only page that names a manifest) keeps the
// trainer for use offline through the site's service worker, once it has loaded. The one file,
// opened from a file or inside an LMS's package, names none, and asks for nothing.
function keepForOffline() {
  if (!document.querySelector("link[rel=\"manifest\"]") || !/^https?:$/.test(location.protocol) ||
      !("serviceWorker" in navigator))
    return;
  // Without its worker the site works as the one file does, online only; the pupil could do
  // nothing about a refusal, so nothing is said.
  navigator.serviceWorker.register("sw.js").catch(function () {});
}
addEventListener("load", keepForOffline);
