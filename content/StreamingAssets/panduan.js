// Greets the reader once the page has loaded.
document.addEventListener('DOMContentLoaded', function () {
  document.title = 'Panduan Zelto';
});
